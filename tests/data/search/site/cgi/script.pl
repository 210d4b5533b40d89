#!/usr/bin/perl
print "cat\n";
# cat food
