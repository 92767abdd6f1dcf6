// The help sequence: the top-ten table, the buttons page and the play page.
#pragma once

void show_help();
