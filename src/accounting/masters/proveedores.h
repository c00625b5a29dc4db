// The suppliers.
#pragma once

namespace tizaro {

// Top of the range that the supplier number field accepts, from 1.
inline constexpr int kMaxProveedor = 9999;

enum class OrdenDeProveedores { Numerico, Alfabetico };

void AbmProve();
void ListaProve(OrdenDeProveedores orden);

}  // namespace tizaro
