// A teacher's seniority, from the posts held and the leaves taken.
#pragma once

#include <optional>
#include <set>
#include <span>

#include "tables/staff/docentes.h"
#include "util/fechas.h"

namespace tizaro {

// The posts of these kinds count, those at other schools only when `todos` is set. Days held in two posts at once count
// once; a leave takes its days away. Nothing when the posts cannot be valued: a leave outside any post, or more than 20
// posts on one day. A post still held counts up to `hoy`; one without a start date does not count.
std::optional<Lapso> GetAntig(std::span<const RCargoTipo> cargos, const std::set<int>& tipos, bool todos, Fecha hoy);

}  // namespace tizaro
