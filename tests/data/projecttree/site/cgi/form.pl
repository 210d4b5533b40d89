#!/usr/bin/perl
print "Content-Type: text/plain\r\n\r\nok";
