/*
 * Keeps the loan of the last publish, stored before changed() is emitted so slots reading inputs()
 * see it.
 */
#include "loan/core/LoanModel.h"

namespace norvale::calc {

LoanModel::LoanModel(QObject *parent)
    : QObject(parent)
{
}

void LoanModel::publish(const LoanInputs &inputs)
{
    m_inputs = inputs;
    emit changed(inputs);
}

void LoanModel::requestValue(LoanField field, double value)
{
    emit valueRequested(field, value);
}

} // namespace norvale::calc
