<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>NewFile</name>
    <message numerus="yes">
        <source>Add the %n associated file(s) to the project?</source>
        <translation>
            <numerusform>Add the %n associated file to the project?</numerusform>
            <numerusform>Add the %n associated files to the project?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewProject</name>
    <message numerus="yes">
        <source>No file name is given for the frame(s) %1.
Continue?</source>
        <translation>
            <numerusform>No file name is given for the frame %1.
Continue?</numerusform>
            <numerusform>No file name is given for the frames %1.
Continue?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TInsertImgForm</name>
    <message numerus="yes">
        <source>Picture: %1x%2, %n byte(s)</source>
        <translation>
            <numerusform>Picture: %1x%2, %n byte</numerusform>
            <numerusform>Picture: %1x%2, %n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TJSMasterForm</name>
    <message numerus="yes">
        <source> variant(s)</source>
        <translation>
            <numerusform> variant</numerusform>
            <numerusform> variants</numerusform>
        </translation>
    </message>
</context>
</TS>
