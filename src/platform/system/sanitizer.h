#pragma once

// AddressSanitizer has to keep the stack and the allocator to itself.
#if defined(__SANITIZE_ADDRESS__)
#define VALDRUNE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#define VALDRUNE_ADDRESS_SANITIZER __has_feature(address_sanitizer)
#else
#define VALDRUNE_ADDRESS_SANITIZER 0
#endif
