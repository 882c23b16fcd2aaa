#pragma once

namespace zomilo {

// Which of the three executables this is. Nothing else differs between them.
enum class Build { phone, desktop, store };

}  // namespace zomilo
