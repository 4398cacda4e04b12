// The update component as a module the program loads on first use. The
// update code in it is its own and private to it: only the entry below is
// exported. Its platform calls go to the shared base the program links too
// (libnorvale_platform, libnorvale_files), so both use one copy of it.
#include "update/ui/UpdateComponent.h"

#include "ProductInfo.h"

#include <QtGlobal>

#include <cstring>

// The component's entries when the program asking is the build this module
// was made with, else null: a module left over from another version is never used.
extern "C" Q_DECL_EXPORT const norvale::update::UpdateComponent *
norvale_update_component(int interfaceVersion, const char *programVersion)
{
    using norvale::update::UpdateComponent;
    if (interfaceVersion != UpdateComponent::interfaceVersion || !programVersion ||
        std::strcmp(programVersion, norvale::product::title) != 0)
        return nullptr;
    return &norvale::update::linkedUpdateComponent();
}
