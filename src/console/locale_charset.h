// The character set a console shows, as its locale names it. Deciding is
// the console's; converting into it is the text encodings'.
#ifndef VORTEM_CONSOLE_LOCALE_CHARSET_H_
#define VORTEM_CONSOLE_LOCALE_CHARSET_H_

#include <string_view>

#include "encoding/charset.h"

// The character set a locale's codeset name ("UTF-8", "ISO-8859-15", as
// nl_langinfo gives it) stands for. The "C" locale's ASCII is taken for
// UTF-8, which is what the terminals it runs in show: its bytes past ASCII
// would otherwise have no meaning at all. A codeset of another kind is
// shown in ASCII.
Charset charsetOfCodeset(std::string_view codeset);

#endif  // VORTEM_CONSOLE_LOCALE_CHARSET_H_
