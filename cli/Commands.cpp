// What every sub-command ends with: an error line, or its whole output.
#include "cli/Commands.h"

namespace norvale::cli {

ExitStatus failWith(const QString &command, ExitStatus status, const QString &message)
{
    printError(command, message);
    return status;
}

ExitStatus writeAll(StandardOutput &out, const QString &text)
{
    return out.write(text) ? ExitStatus::Success : ExitStatus::OutputFailed;
}

} // namespace norvale::cli
