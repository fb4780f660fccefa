// A name as the user types it on a command line: between double quotes, as
// vortem's own usage shows it, unless the name holds a character that the
// user's shell reads apart even there (", \, $, `). Such a name is written
// in the form that, typed into that shell, hands vortem exactly its bytes:
// sh's on Linux; on Windows cmd's, and PowerShell's where it differs. The
// shell is the platform's: one file per platform says which.
#ifndef VORTEM_DIAGNOSIS_TYPED_FORM_H_
#define VORTEM_DIAGNOSIS_TYPED_FORM_H_

#include <string>
#include <string_view>

// Whether `text` holds ", \, $ or `.
bool leidoAparte(std::string_view text);

// `text` between sh's single quotes, each ' written '\''.
std::string formaSh(std::string_view text);

// `text` as cmd hands it to a program whose C run-time library cuts its
// command line (vortem's): between double quotes, each " doubled, and the
// backslashes before a quote, or before the closing one, doubled too.
// cmd keeps to its own count of quotes, which doubling keeps even.
std::string formaCmd(std::string_view text);

// `text` as PowerShell hands it to such a program, where that is not
// formaCmd: "--% " and formaCmd where `text` holds " or ends in \ (after
// --% every PowerShell passes the rest of the line as it stands; without
// it, Windows PowerShell and PowerShell 7 quote such a text differently);
// between single quotes, each ' doubled, where it holds $ or ` only.
// Empty where formaCmd serves.
std::string formaPowerShell(std::string_view text);

// `text`, as the diagnosis shows it (see mostrar), in the form this
// platform's user types it, quotes included: "\"AL/Basic Analysis\"" for a
// text without those characters, as it always was.
std::string tecleable(std::string_view text);
void appendTecleable(std::string& out, std::string_view text);

#endif  // VORTEM_DIAGNOSIS_TYPED_FORM_H_
