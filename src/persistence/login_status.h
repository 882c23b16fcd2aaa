#pragma once

namespace zomilo {

// Offline stands for switched off, unreachable, not installed, refused and given up alike.
enum class LoginStatus { pending, signedIn, offline };

}  // namespace zomilo
