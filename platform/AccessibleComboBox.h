// What a screen reader is told about a drop-down list. On Linux Qt's own
// interface gives a combo box's text as its name, so every list would be
// announced by its value ("None", "Monthly 12"); with this one a list that
// has an accessible name is announced by it, its text being its value.
#pragma once

namespace norvale {

// Installs the interface for every QComboBox; one without an accessible
// name is announced by its text, as before. Safe to call more than once.
void announceComboBoxesByName();

} // namespace norvale
