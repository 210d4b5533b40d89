<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ProjectSearchSession</name>
    <message numerus="yes">
        <source>Cancelled: %n hit(s) found before</source>
        <translation>
            <numerusform>Cancelled: %n hit found before</numerusform>
            <numerusform>Cancelled: %n hits found before</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hit(s) to replace in %1: uncheck what should stay, then Replace</source>
        <translation>
            <numerusform>%n hit to replace in %1: uncheck what should stay, then Replace</numerusform>
            <numerusform>%n hits to replace in %1: uncheck what should stay, then Replace</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <comment>where the hits are</comment>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PublishQuestions</name>
    <message numerus="yes">
        <source>%n more file(s) of this root were changed on the server. Give them the same answer?</source>
        <translation>
            <numerusform>%n more file of this root was changed on the server. Give it the same answer?</numerusform>
            <numerusform>%n more files of this root were changed on the server. Give them the same answer?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchResultsPanel</name>
    <message numerus="yes">
        <source>Searching… %n hit(s) so far</source>
        <translation>
            <numerusform>Searching… %n hit so far</numerusform>
            <numerusform>Searching… %n hits so far</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchTexts</name>
    <message numerus="yes">
        <source>%n error(s) found
Continue?</source>
        <translation>
            <numerusform>%n error found
Continue?</numerusform>
            <numerusform>%n errors found
Continue?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SiteWalk</name>
    <message numerus="yes">
        <source>more than two folder levels below the root (%n file(s)); it can be adopted as a root of its own</source>
        <translation>
            <numerusform>more than two folder levels below the root (%n file); it can be adopted as a root of its own</numerusform>
            <numerusform>more than two folder levels below the root (%n files); it can be adopted as a root of its own</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TProjTree</name>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n folder</numerusform>
            <numerusform>%n folders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>klc</name>
    <message numerus="yes">
        <source>klc find: %n file(s) would change; nothing written without --yes</source>
        <translation>
            <numerusform>klc find: %n file would change; nothing written without --yes</numerusform>
            <numerusform>klc find: %n files would change; nothing written without --yes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the page has only %n character(s)</source>
        <translation>
            <numerusform>the page has only %n character</numerusform>
            <numerusform>the page has only %n characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n deletion(s)</source>
        <translation>
            <numerusform>, %n deletion</numerusform>
            <numerusform>, %n deletions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n file(s) sent</source>
        <translation>
            <numerusform>%1 of %n file sent</numerusform>
            <numerusform>%1 of %n files sent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n file</numerusform>
            <numerusform>%n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n folder</numerusform>
            <numerusform>%n folders</numerusform>
        </translation>
    </message>
</context>
</TS>
