/*
 * Reduces names to their last component and adds an extension that follows the save filter. Both
 * use lastSeparator, which finds the last "/", "\" or ":".
 */
#include "update/ui/LocalFileNames.h"

#include <algorithm>

namespace norvale::update {

namespace {

qsizetype lastSeparator(const QString &name)
{
    // lastIndexOf gives -1 when a separator is absent, so a bare name gives -1 and mid(0) keeps it
    // whole.
    return std::max({name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'), name.lastIndexOf(u':')});
}

} // namespace

std::optional<QString> plainFileName(const QString &name)
{
    const QString plain = name.mid(lastSeparator(name) + 1);
    if (plain.isEmpty() || plain == u"." || plain == u"..")
        return std::nullopt;
    return plain;
}

bool isFolderPath(const QString &path)
{
    return path.endsWith(u'/') || path.endsWith(u'\\');
}

QString withFilterExtension(const QString &fileName, int selectedFilter)
{
    // In "C:\dir.v\file" the last dot comes before the last separator, so the name counts as
    // having no extension and gets ".EXE" under the first filter.
    if (fileName.lastIndexOf(u'.') > lastSeparator(fileName))
        return fileName;
    switch (selectedFilter) {
    case saveFilterApplication: return fileName + QStringLiteral(".EXE");
    case saveFilterZipped: return fileName + QStringLiteral(".ZIP");
    default: return fileName;
    }
}

} // namespace norvale::update
