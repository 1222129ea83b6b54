#pragma once
// The picture of the OK buttons that start something: a green tick.

#include <QIcon>

namespace kx {

QIcon ok_icon();

} // namespace kx
