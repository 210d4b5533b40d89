/*
Checks that a text looks like an e-mail address.
Returns true or false.
Copyright (c) Weboria authors, GPL-3.0-or-later
*/
function validEmail(text) {
  return /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(String(text));
}
