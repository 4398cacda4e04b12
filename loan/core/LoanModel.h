// The main window's loan, observed: the calculator panel publishes the
// inputs of every pass that succeeds, and the windows that work on that
// loan (schedule, what-if, comparison) follow changed(). A window that
// wants a solved value in the main window asks with requestValue; the
// panel takes it like a typed value and its pass publishes the result.
#pragma once

#include "loan/core/LoanField.h"
#include "loan/core/LoanInputs.h"

#include <QObject>

#include <optional>

namespace norvale::calc {

class LoanModel : public QObject {
    Q_OBJECT
public:
    explicit LoanModel(QObject *parent = nullptr);

    // None until a pass has succeeded.
    const std::optional<LoanInputs> &inputs() const { return m_inputs; }
    // Every successful pass publishes, also one with the same inputs as the
    // last, since the windows' derived figures are rebuilt from it.
    void publish(const LoanInputs &inputs);
    void requestValue(LoanField field, double value);

signals:
    void changed(const norvale::calc::LoanInputs &inputs);
    void valueRequested(norvale::calc::LoanField field, double value);

private:
    std::optional<LoanInputs> m_inputs;
};

} // namespace norvale::calc
