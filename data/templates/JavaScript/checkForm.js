/*
Checks that the required fields of a form are filled in before it is sent.
Give the required fields the class "required" and the form onsubmit="return checkForm(this)".
Copyright (c) Weboria authors, GPL-3.0-or-later
*/
function checkForm(form) {
  for (var i = 0; i < form.elements.length; i++) {
    var field = form.elements[i];
    if ((" " + field.className + " ").indexOf(" required ") >= 0 && !String(field.value).replace(/\s+/g, "")) {
      alert("Please fill in the field " + (field.title || field.name));
      field.focus();
      return false;
    }
  }
  return true;
}
