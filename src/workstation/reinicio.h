// The state of a workstation at work, for a process that runs one session after another in itself.
#pragma once

namespace tizaro {

// Leaves the workstation as a new process finds it: the toolkit as ReiniciaInterfaz leaves it; no folders, school
// year, user or scholarship switches; the configuration, both master records, the names of the movement codes and
// of the places of payment empty; and no fee aliases.
void ReiniciaPuesto();

}  // namespace tizaro
