// libFuzzer target for the scenario file reader. Any bytes give a scenario
// or one line of words; a scenario read is written again, and what is
// written reads back as the same scenario and the same bytes. Nothing may
// crash, hang or throw.
#include "loan/scenario/ScenarioFile.h"

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

#define check(condition)                                                                           \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "check failed at line %d: %s\n", __LINE__, #condition);           \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace norvale;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const Result<scenario::Scenario> read = scenario::readScenarioFile(bytes);
    if (!read) {
        check(!read.message().isEmpty());
        for (QChar c : read.message())
            check(c.category() != QChar::Other_Control && c != QChar::LineSeparator &&
                  c != QChar::ParagraphSeparator);
        return 0;
    }
    const QByteArray written = scenario::scenarioFileBytes(*read);
    const Result<scenario::Scenario> again = scenario::readScenarioFile(written);
    check(again.ok());
    check(*again == *read);
    check(scenario::scenarioFileBytes(*again) == written);
    return 0;
}
