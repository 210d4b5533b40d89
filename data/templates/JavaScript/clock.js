/*
A clock showing the time in an element (by its ID), renewed every second.
Start it from the page: onload="clock('time')".
Copyright (c) Weboria authors, GPL-3.0-or-later
*/
function clock(id) {
  var el = document.getElementById(id);
  if (!el) return;
  var now = new Date();
  var two = function (n) { return (n < 10 ? "0" : "") + n; };
  el.innerHTML = two(now.getHours()) + ":" + two(now.getMinutes()) + ":" + two(now.getSeconds());
  setTimeout(function () { clock(id); }, 1000);
}
