#pragma once

// Resource identifiers shared by the resource script and the code; plain
// macros, as the resource compiler reads them.
#define LINKMERE_ICON 1
