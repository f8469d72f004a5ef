<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ImageOverlayEditor</name>
    <message>
        <source>Single Shot</source>
        <comment>tooltip for tool button</comment>
        <translation>Single Shot</translation>
    </message>
    <message>
        <source>Select Image</source>
        <comment>tooltip for tool button</comment>
        <translation>Open Image</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <comment>tooltip for tool button</comment>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <comment>tooltip for tool button</comment>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <comment>tooltip for tool button</comment>
        <translation>Zoom 100%</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <comment>tooltip for tool button</comment>
        <translation>Zoom to Fit</translation>
    </message>
    <message>
        <source>Small Pen</source>
        <comment>tooltip for tool button</comment>
        <translation>Small Pen</translation>
    </message>
    <message>
        <source>Medium Pen</source>
        <comment>tooltip for tool button</comment>
        <translation>Medium Pen</translation>
    </message>
    <message>
        <source>Large Pen</source>
        <comment>tooltip for tool button</comment>
        <translation>Large Pen</translation>
    </message>
    <message>
        <source>Erase</source>
        <comment>tooltip for tool button</comment>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>tooltip for tool button</comment>
        <translation>Delete</translation>
    </message>
    <message>
        <source>View and modify reference point</source>
        <comment>tooltip for tool button</comment>
        <translation>Show Reference Point</translation>
    </message>
    <message>
        <source>Set reference point manually</source>
        <comment>tooltip for tool button</comment>
        <translation>Set Reference Point Manually</translation>
    </message>
    <message>
        <source>Teach</source>
        <comment>tooltip for tool button</comment>
        <translation>Teach</translation>
    </message>
</context>
<context>
    <name>ImageOverlayWidget</name>
    <message>
        <source>Zoom %1%</source>
        <comment>text shown as image overlay after a zoom operation</comment>
        <translation>Zoom %1%</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::BarcodeEditorBasic</name>
    <message>
        <source>Barcode Reader Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>Barcode Reader Basic</translation>
    </message>
    <message>
        <source>Barcode Types</source>
        <translation>Barcode Type Groups</translation>
    </message>
    <message>
        <source>Select the barcode type you want to look for. Most types include several subtypes, e.g., EAN covers EAN-8 and EAN-13. You can only detect one barcode type at the time. </source>
        <translation>Select the barcode type group you want to look for. Most groups include several barcode types, e.g., EAN covers EAN-8 and EAN-13. You can detect up to two barcodes in an image. </translation>
    </message>
    <message>
        <source>Select barcode type</source>
        <translation>Select barcode type group</translation>
    </message>
    <message>
        <source>EAN</source>
        <translation>EAN</translation>
    </message>
    <message>
        <source>UPC</source>
        <translation>UPC</translation>
    </message>
    <message>
        <source>GS1</source>
        <translation>GS1</translation>
    </message>
    <message>
        <source>2/5</source>
        <translation>2/5</translation>
    </message>
    <message>
        <source>Code 39</source>
        <translation>Code 39</translation>
    </message>
    <message>
        <source>Codabar</source>
        <translation>Codabar</translation>
    </message>
    <message>
        <source>MSI</source>
        <translation>MSI</translation>
    </message>
    <message>
        <source>PharmaCode</source>
        <translation>PharmaCode</translation>
    </message>
    <message>
        <source>Number of Barcodes</source>
        <translation>Number of Barcodes</translation>
    </message>
    <message>
        <source>Specify how many barcodes you want to detect in an image.</source>
        <translation>Specify the maximum number of barcodes to detect in an image.</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Specify a timeout for barcode detection.</source>
        <translation>Specify a timeout for barcode detection.</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Range: 0.02-2 seconds</source>
        <translation>Range: 0.02..2 seconds</translation>
    </message>
    <message>
        <source>No timeout</source>
        <translation>No timeout</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as 'translation' here</comment>
        <translation>vantixLumetBarcodeReader</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::BarcodeEditorPro</name>
    <message>
        <source>Barcode Reader Pro</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>Barcode Reader Pro</translation>
    </message>
    <message>
        <source>Barcode Types</source>
        <translation>Barcode Types</translation>
    </message>
    <message>
        <source>Select the barcode type you want to look for.</source>
        <translation>Select the barcode type you want to look for.</translation>
    </message>
    <message>
        <source>EAN</source>
        <translation>EAN</translation>
    </message>
    <message>
        <source>UPC</source>
        <translation>UPC</translation>
    </message>
    <message>
        <source>GS1</source>
        <translation>GS1</translation>
    </message>
    <message>
        <source>2/5</source>
        <translation>2/5</translation>
    </message>
    <message>
        <source>Code39</source>
        <translation>Code 39</translation>
    </message>
    <message>
        <source>EAN-13</source>
        <translation>EAN-13</translation>
    </message>
    <message>
        <source>EAN-13 Add-On 2</source>
        <translation>EAN-13 Add-On 2</translation>
    </message>
    <message>
        <source>EAN-13 Add-On 5</source>
        <translation>EAN-13 Add-On 5</translation>
    </message>
    <message>
        <source>EAN-8</source>
        <translation>EAN-8</translation>
    </message>
    <message>
        <source>EAN-8 Add-On 2</source>
        <translation>EAN-8 Add-On 2</translation>
    </message>
    <message>
        <source>EAN-8 Add-On 5</source>
        <translation>EAN-8 Add-On 5</translation>
    </message>
    <message>
        <source>UPC-A</source>
        <translation>UPC-A</translation>
    </message>
    <message>
        <source>UPC-A Add-On 2</source>
        <translation>UPC-A Add-On 2</translation>
    </message>
    <message>
        <source>UPC-A Add-On 5</source>
        <translation>UPC-A Add-On 5</translation>
    </message>
    <message>
        <source>UPC-E</source>
        <translation>UPC-E</translation>
    </message>
    <message>
        <source>UPC-E Add-On 2</source>
        <translation>UPC-E Add-On 2</translation>
    </message>
    <message>
        <source>UPC-E Add-On 5</source>
        <translation>UPC-E Add-On 5</translation>
    </message>
    <message>
        <source>Code 128</source>
        <translation>Code 128</translation>
    </message>
    <message>
        <source>GS1-128</source>
        <translation>GS1-128</translation>
    </message>
    <message>
        <source>GS1 DataBar Omnidirectional</source>
        <translation>GS1 DataBar Omnidirectional</translation>
    </message>
    <message>
        <source>GS1 DataBar Truncated</source>
        <translation>GS1 DataBar Truncated</translation>
    </message>
    <message>
        <source>GS1 DataBar Stacked</source>
        <translation>GS1 DataBar Stacked</translation>
    </message>
    <message>
        <source>GS1 DataBar Stacked Omnidirectional</source>
        <translation>GS1 DataBar Stacked Omnidirectional</translation>
    </message>
    <message>
        <source>GS1 DataBar Limited</source>
        <translation>GS1 DataBar Limited</translation>
    </message>
    <message>
        <source>GS1 DataBar Expanded</source>
        <translation>GS1 DataBar Expanded</translation>
    </message>
    <message>
        <source>GS1 DataBar Expanded Stacked</source>
        <translation>GS1 DataBar Expanded Stacked</translation>
    </message>
    <message>
        <source>2/5 Industrial</source>
        <translation>2/5 Industrial</translation>
    </message>
    <message>
        <source>2/5 Interleaved</source>
        <translation>2/5 Interleaved</translation>
    </message>
    <message>
        <source>Code 93</source>
        <translation>Code 93</translation>
    </message>
    <message>
        <source>Codabar</source>
        <translation>Codabar</translation>
    </message>
    <message>
        <source>MSI</source>
        <translation>MSI</translation>
    </message>
    <message>
        <source>PharmaCode</source>
        <translation>PharmaCode</translation>
    </message>
    <message>
        <source>Code 39</source>
        <translation>Code 39</translation>
    </message>
    <message>
        <source>&lt;p&gt;If not necessary, it is highly recommended to exclude MSI or PharmaCode in the group of considerated barcode types to lower the amount of misdetections.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Only select MSI or PharmaCode if you want to detect those barcode types as they can increase the number of misdetections.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Reset to preset</source>
        <translation>Restore Default</translation>
    </message>
    <message>
        <source>Includes all barcode types, beside PharmaCode and MSI</source>
        <translation>Select all barcode types except MSI and PharmaCode.</translation>
    </message>
    <message>
        <source>Number of Barcodes</source>
        <translation>Number of Barcodes</translation>
    </message>
    <message>
        <source>Specify how many codes you want to detect in an image.</source>
        <translation>Specify how many barcodes you want to detect in an image.</translation>
    </message>
    <message>
        <source>Set specific number</source>
        <translation>Maximum number of barcodes</translation>
    </message>
    <message>
        <source>The maximum number of codes  to be decoded can be set manually.</source>
        <translation>Specify a maximum number of barcodes to detect.</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unlimited</translation>
    </message>
    <message>
        <source>The maximum number of codes  to be decoded is unlimited.</source>
        <translation>The number of barcodes to detect is unlimited.</translation>
    </message>
    <message>
        <source>Specify a timeout for barcode detection.</source>
        <translation>Specify a timeout for barcode detection.</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Range: 0.02-2 seconds</source>
        <translation>Range: 0.02..2 seconds</translation>
    </message>
    <message>
        <source>No timeout</source>
        <translation>No timeout</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>At least one barcode type has to be selected.</source>
        <comment>tooltip if OK button is disabled</comment>
        <translation>You have to select at least one barcode type.</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as 'translation' here</comment>
        <translation>vantixLumetBarcodeReader</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::CalibrationEditor</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Step 1: Preparation</source>
        <translation>Step 1: Preparation</translation>
    </message>
    <message>
        <source>1. Choose a calibration plate that matches the size of your camera’s field of view. The size of the calibration plate is part of the file name.&lt;br&gt;
2. Print the plate if you don’t already have a printout of it.</source>
        <translation>1. Choose a calibration plate that matches the size of your camera’s field of view. The size of the calibration plate is included in the file name.&lt;br&gt;
2. Print the plate if you don’t already have a printout of it.</translation>
    </message>
    <message>
        <source>Calibration Plate:</source>
        <translation>Calibration plate:</translation>
    </message>
    <message>
        <source>Print calibration plate</source>
        <translation>Print Calibration Plate</translation>
    </message>
    <message>
        <source>Performing Camera and Machine Calibration</source>
        <translation>Performing Camera and Machine Calibration</translation>
    </message>
    <message>
        <source>Camera and machine calibration are complex processes. Corvane strongly recommends reading the Calibration Lumet topic in the Corvane Product Documentation before you start.</source>
        <translation>Camera and machine calibration are complex processes. Corvane strongly recommends reading the &lt;b&gt;Calibration Lumet&lt;/b&gt; topic in the Corvane Product Documentation before you start. Click &lt;b&gt;Get help&lt;/b&gt; to open the documentation.</translation>
    </message>
    <message>
        <source>Step 2: Camera Calibration</source>
        <translation>Step 2: Camera Calibration</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image or click the &lt;b&gt;Open File&lt;/b&gt; button to load an existing image. </source>
        <translation>Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image (recipe must be running) or the &lt;b&gt;Open Image&lt;/b&gt; button to open an existing image. </translation>
    </message>
    <message>
        <source>Calibration results</source>
        <translation>Calibration Results</translation>
    </message>
    <message>
        <source>Step 3: Machine Calibration</source>
        <translation>Step 3: Machine Calibration</translation>
    </message>
    <message>
        <source>1. Generate and print two Aztec codes that define their positions in machine coordinates given in millimeters. They are both aligned to either the x or the y axis.
&lt;br&gt;&lt;b&gt;Example:&lt;/b&gt; The first Aztec code has the coordinates (0; 0) to define the origin of the coordinate system. The second code has the coordinates  (100; 0) that specify its position on the x axis 100 mm away from the first code.  
&lt;br&gt;
2. Place the two Aztec codes at their respective positions. They have to be in the field of view of the camera.&lt;br&gt;
3. Start the image acquisition and proceed to the machine calibration step. </source>
        <translation>1. Generate and print two Aztec codes that define their positions in machine coordinates in millimeters. They are both aligned to either the x or the y axis.
&lt;br&gt;&lt;b&gt;Example:&lt;/b&gt; Encode the origin of the coordinate system in the first Aztec code as (0 0). Encode a second position on the x axis in the second Aztec code, e.g., 50 mm away from the first code, as (50 0).
&lt;br&gt;
2. Place the two Aztec codes at their respective positions. They have to be in the field of view of the camera.&lt;br&gt;
3. Start the image acquisition and proceed to the machine calibration step if desired. </translation>
    </message>
    <message>
        <source>Marker Coordinates</source>
        <translation>Marker Coordinates</translation>
    </message>
    <message>
        <source>Set image and world coordinates to Aztec code values.</source>
        <translation>Set image and world coordinates to Aztec code values.</translation>
    </message>
    <message>
        <source>Use Aztec code coordinates</source>
        <translation>Use Aztec code coordinates</translation>
    </message>
    <message>
        <source>World Coordinates</source>
        <translation>World Coordinates</translation>
    </message>
    <message>
        <source>Image Coordinates</source>
        <translation>Image Coordinates</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>Enter the world coordinates for your markers manually (in millimeters).</source>
        <translation>Enter the world coordinates for your markers manually (in millimeters).</translation>
    </message>
    <message>
        <source>X </source>
        <translation>X </translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Y </source>
        <translation>Y </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Row: </translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Column: </translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>By default, the z axis points in the direction of the camera. If you select this option, the z axis points away from the camera. This also affects the direction of the x and y axes. </source>
        <translation>By default, the z axis points in the direction of the camera. If you select this option, the z axis points away from the camera. This also affects the direction of the x and y axes. </translation>
    </message>
    <message>
        <source>Invert Axes</source>
        <translation>Invert axes</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Calibration Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>Calibration Basic</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as 'translation' here</comment>
        <translation>vantixLumetCalibration</translation>
    </message>
    <message>
        <source>Grab image</source>
        <comment>tooltip for tool button</comment>
        <translation>Single Shot</translation>
    </message>
    <message>
        <source>Zoom</source>
        <comment>tooltip for tool button</comment>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Toggle Machine Calibration</source>
        <comment>should not be visible to the user</comment>
        <translation>Toggle Machine Calibration</translation>
    </message>
    <message>
        <source>Disable machine calibration</source>
        <comment>tooltip for tool button</comment>
        <translation>Disable Machine Calibration</translation>
    </message>
    <message>
        <source>Enable machine calibration</source>
        <comment>tooltip for tool button</comment>
        <translation>Enable Machine Calibration</translation>
    </message>
    <message>
        <source>Select plate</source>
        <translation>Select calibration plate</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>built-in vcal files in combo box shown with value (%1) and unit (%2), e.g. 400 mm</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Select custom file...</source>
        <comment>last entry in 'Select plate' combo box</comment>
        <translation>Select custom plate...</translation>
    </message>
    <message>
        <source>You have selected a different calibration plate than the one used previously. If you proceed, the camera will be recalibrated using the current calibration plate. Do you want to proceed and recalibrate the camera?</source>
        <translation>You have selected a different calibration plate to the one used previously. If you proceed, the camera will be recalibrated using the current calibration plate. Do you want to proceed and recalibrate the camera?</translation>
    </message>
    <message>
        <source>Open custom vantix camera calibration file</source>
        <comment>file dialog title</comment>
        <translation>Open Custom vantix Calibration Plate</translation>
    </message>
    <message>
        <source>vantix calibration files (*.vcal)</source>
        <comment>file dialog: support extensions</comment>
        <translation>vantix Calibration Files (*.vcal)</translation>
    </message>
    <message>
        <source>Printing isn't possible because the corresponding PDF file wasn't found.</source>
        <comment>one alterative tooltip for print plate button</comment>
        <translation>Printing isn't possible because the corresponding PDF file wasn't found.</translation>
    </message>
    <message>
        <source>Print calibration plate
File: %1</source>
        <comment>one alterative tooltip for print plate button</comment>
        <translation>Print calibration plate
File: %1</translation>
    </message>
    <message>
        <source>An unknown error occured during teaching.</source>
        <translation>An unknown error occured during teaching.</translation>
    </message>
    <message>
        <source>Open Image</source>
        <comment>file dialog title</comment>
        <translation>Open Image</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <comment>file dialog: supported extensions</comment>
        <translation>Image Files (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Could not open the image file %1</source>
        <translation>Couldn't open image file: %1</translation>
    </message>
    <message>
        <source>Criterion</source>
        <comment>calibration results table header</comment>
        <translation>Criterion</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>calibration results table header</comment>
        <translation>Result</translation>
    </message>
    <message>
        <source>Result</source>
        <comment>calibration results table header</comment>
        <translation>Quality Rating</translation>
    </message>
    <message>
        <source>The calibration plate file %1 cannot be read.</source>
        <comment>message box; %1 is the file</comment>
        <translation>The calibration plate file %1 cannot be read.</translation>
    </message>
    <message>
        <source>This user has no data folder.</source>
        <comment>reason why a calibration plate cannot be copied</comment>
        <translation>This user has no data folder.</translation>
    </message>
    <message>
        <source>The folder cannot be made: %1.</source>
        <comment>reason why a calibration plate cannot be copied; %1 is the system's error text</comment>
        <translation>The folder cannot be made: %1.</translation>
    </message>
    <message>
        <source>The folder belongs to another user.</source>
        <comment>reason why a calibration plate cannot be copied</comment>
        <translation>The folder belongs to another user.</translation>
    </message>
    <message>
        <source>Other users may change the folder.</source>
        <comment>reason why a calibration plate cannot be copied</comment>
        <translation>Other users may change the folder.</translation>
    </message>
    <message>
        <source>The folder is a symbolic link.</source>
        <comment>reason why a calibration plate cannot be copied</comment>
        <translation>The folder is a symbolic link.</translation>
    </message>
    <message>
        <source>A folder named %1 is in the way of the copy.</source>
        <comment>reason why a calibration plate cannot be copied; %1 is the file name</comment>
        <translation>A folder named %1 is in the way of the copy.</translation>
    </message>
    <message>
        <source>The copy cannot be written: %1.</source>
        <comment>reason why a calibration plate cannot be copied; %1 is the system's error text</comment>
        <translation>The copy cannot be written: %1.</translation>
    </message>
    <message>
        <source>The copy on disk differs from the plate file.</source>
        <comment>reason why a calibration plate cannot be copied</comment>
        <translation>The copy on disk differs from the plate file.</translation>
    </message>
    <message>
        <source>The calibration plate %1 could not be copied into the folder %2.&lt;br&gt;%3</source>
        <comment>message box; %1 is the plate's file name, %2 the folder, %3 the reason</comment>
        <translation>The calibration plate %1 could not be copied into the folder %2.&lt;br&gt;%3</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::ColorClassifierEditor</name>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetColorClassifier</translation>
    </message>
    <message>
        <source>Color Classifier Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>Color Classifier Basic</translation>
    </message>
    <message>
        <source>How To Use the Color Classifier Basic Lumet</source>
        <translation>How to Use the Color Classifier Basic Lumet</translation>
    </message>
    <message>
        <source>1. Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image or the &lt;b&gt;Open Folder&lt;/b&gt; button to load an image.&lt;br&gt;
2. Use one of the pens to mark the desired pixels.&lt;br&gt;
3. Click &lt;b&gt;Teach&lt;/b&gt; to create a model.</source>
        <translation>1. Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image (recipe must be running) or the &lt;b&gt;Open Image&lt;/b&gt; button to open an existing image.&lt;br&gt;
2. Use one of the pens to mark the desired pixels.&lt;br&gt;
3. Click &lt;b&gt;Teach&lt;/b&gt; to create a model.</translation>
    </message>
    <message>
        <source>Model Sensitivity</source>
        <translation>Classification Settings</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensitivity</translation>
    </message>
    <message>
        <source>Invert result region</source>
        <translation>Invert pixel selection</translation>
    </message>
    <message>
        <source>&lt;p&gt;If checked, the inverse of the result region is returned after classification.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Allows you to select all unmarked pixels.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Specify how closely the pixels have to match the model. The probability that a pixel is recognized as a matching color increases with higher sensitivity values. This setting is not part of the model and can be changed anytime.</source>
        <translation>Specify how closely the pixels have to match the model. The probability that a pixel is recognized as a matching color increases with higher sensitivity values. This setting doesn’t affect the model and can be changed anytime.</translation>
    </message>
    <message>
        <source>No model has been taught yet.</source>
        <translation>No model has been taught yet.</translation>
    </message>
    <message>
        <source>Teaching was completed successfully.</source>
        <translation>Teaching was successful.</translation>
    </message>
    <message>
        <source>Changes have been made that require teaching. To teach the new model, click the &lt;b&gt;Teach&lt;/b&gt; button.</source>
        <translation>Changes have been made that require teaching. To teach the new model, click the &lt;b&gt;Teach&lt;/b&gt; button.</translation>
    </message>
    <message>
        <source>You have loaded an image but haven&apos;t marked any pixels.</source>
        <translation>You have added an image but haven&apos;t marked any pixels.</translation>
    </message>
    <message>
        <source>Teaching canceled.</source>
        <translation>Teaching canceled.</translation>
    </message>
    <message>
        <source>Teaching failed. Reason: %1</source>
        <translation>Teaching failed. Reason: %1</translation>
    </message>
    <message>
        <source>Teaching failed.</source>
        <translation>Teaching failed.</translation>
    </message>
    <message>
        <source>The image and/or the markings are different from the model currently trained. To create a model with the current settings, click the &lt;b&gt;Teach&lt;/b&gt; button.</source>
        <translation>The image and/or the markings are different from the model taught. To create a model with the current settings, click the &lt;b&gt;Teach&lt;/b&gt; button.</translation>
    </message>
    <message>
        <source>The teaching hasn’t been completed. If you close the Color Classifier Lumet now, no model will be created and all changes will be lost. Do you really want to close the Color Classifier Lumet?</source>
        <translation>The teaching hasn’t been completed. If you close the Color Classifier Lumet now, no model will be created and all changes will be lost. Do you really want to close the Color Classifier Lumet?</translation>
    </message>
    <message>
        <source>Be aware that the current image will be discarded if you add a new image. Do you really want to add a new image?</source>
        <translation>The current image will be discarded if you add a new image.&lt;br&gt;Do you really want to add a new image?</translation>
    </message>
    <message>
        <source>Open Image</source>
        <comment>file dialog title</comment>
        <translation>Open Image</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <comment>file dialog: supported extensions</comment>
        <translation>Image Files (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Could not open the image file %1</source>
        <translation>Couldn&apos;t open image file: %1</translation>
    </message>
    <message>
        <source>Please grab a live image or read an image from disk first.</source>
        <translation>Grab a live image, or open an image file from disk.</translation>
    </message>
    <message>
        <source>Please select a region first.</source>
        <translation>Select a region first.</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::DataCodeEditorBasic</name>
    <message>
        <source>Number of %1 codes</source>
        <translation>Number of %1 Codes</translation>
    </message>
    <message>
        <source>Specify a timeout for %1 code detection.</source>
        <translation>Specify a timeout for %1 code detection.</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Range: 0.02-2 seconds</source>
        <translation>Range: 0.02..2 seconds</translation>
    </message>
    <message>
        <source>No timeout</source>
        <translation>No timeout</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Specify how many %1 codes you want to detect in an image.</source>
        <translation>Specify the maximum number of %1 codes to detect in an image.</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::DataCodeEditorPro</name>
    <message>
        <source>Number of %1 codes</source>
        <translation>Number of %1 Codes</translation>
    </message>
    <message>
        <source>Specify a timeout for %1 code detection.</source>
        <translation>Specify a timeout for %1 code detection.</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Range: 0.02-2 seconds</source>
        <translation>Range: 0.02..2 seconds</translation>
    </message>
    <message>
        <source>No timeout</source>
        <translation>No timeout</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Specify the maximum number of %1 codes to detect in an image.</source>
        <translation>Specify how many %1 codes you want to detect in an image.</translation>
    </message>
    <message>
        <source>Set number of %1 which are detected at most</source>
        <translation>Maximum number of %1 codes</translation>
    </message>
    <message>
        <source>The maximum number of codes  to be decoded can be set manually.</source>
        <translation>Specify a maximum number of codes to detect.</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unlimited</translation>
    </message>
    <message>
        <source>The maximum number of codes  to be decoded is unlimited.</source>
        <translation>The number of codes to detect is unlimited.</translation>
    </message>
    <message>
        <source>Enhance Recognition</source>
        <translation>Enhanced Detection</translation>
    </message>
    <message>
        <source>Choose for get better decoding results. This may slow down the recognition speed.</source>
        <translation>Enhanced detection allows you to detect incomplete or deformed codes. This may slow down the detection process.</translation>
    </message>
    <message>
        <source>Use enhance recognition</source>
        <translation>Use enhanced detection</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarity</translation>
    </message>
    <message>
        <source>Select polarity option according to your needs.</source>
        <translation>Specify the polarity of the codes you want to detect.</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Any</translation>
    </message>
    <message>
        <source>Dark on Light</source>
        <translation>Dark on light</translation>
    </message>
    <message>
        <source>Light on Dark</source>
        <translation>Light on dark</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::DataMatrixCodeEditorBasic</name>
    <message>
        <source>Data Matrix Code Reader Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>Data Matrix Code Reader Basic</translation>
    </message>
    <message>
        <source>Data Matrix</source>
        <comment>used to replace actually used data code type in the otherwise generic data code reader dialog</comment>
        <translation>Data Matrix</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as 'translation' here</comment>
        <translation>vantixLumetDataMatrixCodeReader</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::DataMatrixCodeEditorPro</name>
    <message>
        <source>Data Matrix Code Reader Pro</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>Data Matrix Code Reader Pro</translation>
    </message>
    <message>
        <source>Data Matrix</source>
        <comment>used to replace actually used data code type in the otherwise generic data code reader dialog</comment>
        <translation>Data Matrix</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as 'translation' here</comment>
        <translation>vantixLumetDataMatrixCodeReader</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::FeatureExtractionEditor</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Region Feature Extraction</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>Region Feature Extraction</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetRegionFeatureExtraction</translation>
    </message>
    <message>
        <source>These settings cannot be modified while the graph is running.</source>
        <comment>this is the tooltip used while the checkboxes are disabled</comment>
        <translation>These settings are not available while the recipe is running.</translation>
    </message>
    <message>
        <source>Region Features</source>
        <translation>Region Features</translation>
    </message>
    <message>
        <source>Select the features that you want to extract from the current region.</source>
        <translation>Select the features that you want to extract from the current region.</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>The size of the region in pixels.</source>
        <translation>Size of the region in pixels.</translation>
    </message>
    <message>
        <source>Center of Gravity</source>
        <translation>Center of gravity</translation>
    </message>
    <message>
        <source>The pixel at the center of gravity of the region.</source>
        <translation>Pixel at the center of gravity of the region.</translation>
    </message>
    <message>
        <source>Axis-aligned bounding box</source>
        <translation>Axis-aligned bounding box</translation>
    </message>
    <message>
        <source>The smallest possible axis-aligned box around the region.</source>
        <translation>Smallest possible axis-aligned box around the region.</translation>
    </message>
    <message>
        <source>Oriented bounding box</source>
        <translation>Oriented bounding box</translation>
    </message>
    <message>
        <source>The smallest possible non-axis-aligned box around the region.</source>
        <translation>Smallest possible non-axis-aligned box around the region.</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>Roundness</translation>
    </message>
    <message>
        <source>The roundness of the region as value between 0.0 and 1.0.</source>
        <translation>Roundness of the region as a value between 0.0 and 1.0.</translation>
    </message>
    <message>
        <source>Rectangularity</source>
        <translation>Rectangularity</translation>
    </message>
    <message>
        <source>The rectangularity of the region as value between 0.0 and 1.0.</source>
        <translation>Rectangularity of the region as a value between 0.0 and 1.0.</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::GeometricPatternMatchingEditorBasic</name>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as 'translation' here</comment>
        <translation>vantixLumetGeometricPatternMatching</translation>
    </message>
    <message>
        <source>Geometric Pattern Matching Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>Geometric Pattern Matching Basic</translation>
    </message>
    <message>
        <source>How to Use the Geometric Pattern Matching Basic Lumet</source>
        <comment>header of tool how</comment>
        <translation>How to Use the Geometric Pattern Matching Basic Lumet</translation>
    </message>
    <message>
        <source>1. Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image (recipe must be running) or the &lt;b&gt;Open Image&lt;/b&gt; button to open an existing image.&lt;br&gt;2. Mark the contours of an object in the image to define a pattern matching model.&lt;br&gt;3. Click the &lt;b&gt;Teach&lt;/b&gt; button to teach the model. &lt;br&gt;4. If required, set the reference point manually.&lt;br&gt;5. Use the model on some test images and inspect the results in the pin data view.&lt;br&gt;6. If necessary, adjust the template settings to improve the results.</source>
        <comment>text of tool howto</comment>
        <translation>1. Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image (recipe must be running) or the &lt;b&gt;Open Image&lt;/b&gt; button to open an existing image.&lt;br&gt;2. Mark the contours of an object in the image to define a pattern matching model.&lt;br&gt;3. Click the &lt;b&gt;Teach&lt;/b&gt; button to teach the model. &lt;br&gt;4. If required, set the reference point manually.&lt;br&gt;5. Use the model on some test images and inspect the results in the pin data view.&lt;br&gt;6. If necessary, adjust the model settings to improve the results.</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::GeometricPatternMatchingEditorPro</name>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as 'translation' here</comment>
        <translation>vantixLumetGeometricPatternMatching</translation>
    </message>
    <message>
        <source>Geometric Pattern Matching Pro</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>Geometric Pattern Matching Pro</translation>
    </message>
    <message>
        <source>How to Use the Geometric Pattern Matching Pro Lumet</source>
        <comment>header of tool how</comment>
        <translation>How to Use the Geometric Pattern Matching Pro Lumet</translation>
    </message>
    <message>
        <source>1. Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image (recipe must be running) or the &lt;b&gt;Open Image&lt;/b&gt; button to open an existing image.&lt;br&gt;2. Mark the contours of an object in the image to define a pattern matching model.&lt;br&gt;3. Click the &lt;b&gt;Teach&lt;/b&gt; button to teach the model. &lt;br&gt;4. If required, set the reference point manually.&lt;br&gt;5. Use the model on some test images and inspect the results in the pin data view.&lt;br&gt;6. If necessary, adjust the template settings to improve the results.</source>
        <comment>text of tool howto</comment>
        <translation>1. Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image (recipe must be running) or the &lt;b&gt;Open Image&lt;/b&gt; button to open an existing image.&lt;br&gt;2. Mark the contours of an object in the image to define a pattern matching model.&lt;br&gt;3. Click the &lt;b&gt;Teach&lt;/b&gt; button to teach the model. &lt;br&gt;4. If required, set the reference point manually.&lt;br&gt;5. Use the model on some test images and inspect the results in the pin data view.&lt;br&gt;6. If necessary, adjust the model settings to improve the results.</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::MatchingEditorBase</name>
    <message>
        <source>Edge visualization</source>
        <translation>Edge visualization</translation>
    </message>
    <message>
        <source>Model Settings</source>
        <translation>Model Settings</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Using the contrast setting you can adjust which edges will constitute the model: a high contrast selects only strong edges whereas a low contrast also takes the weak edges.&lt;br/&gt;Different colors are available for visualizing the edges found in the template image. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Using the contrast setting, you can adjust which edges will constitute the model: a high contrast selects only strong edges whereas a low contrast also takes the weak edges.&lt;br/&gt;Different colors are available for visualizing the edges found in the template image. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Contrast refers to the difference in gray values at the edges of the object.</source>
        <translation>Contrast refers to the difference in gray values at the edges of an object.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use &lt;b&gt;Auto&lt;/b&gt; to automatically estimate a suitable contrast for the current template image.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Use &lt;b&gt;Auto&lt;/b&gt; to automatically estimate a suitable contrast for the current template image.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The scaling options define the tolerance in size between the model and the objects located in the search images.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Scaling:&lt;/b&gt; Specify the tolerance in size between the model and the objects located in the search images.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin: 0 6 0 8;"&gt;&lt;span style=" font-size:12pt; font-weight:600;"&gt;Scaling explained&lt;/span&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;&lt;b&gt;No scaling:&lt;/b&gt; The objects located in the search images must have the same size as the model.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="52"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;&lt;b&gt;Isotrop scaling:&lt;/b&gt; The size of the model is scaled uniformly in all directions to locate objects in the search images.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="52"&gt;&lt;img src=":/matching/resource/icons/tooltipimagelarge_blue_32.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;&lt;b&gt;Anisotrop scaling:&lt;/b&gt; The size of the model is scaled by varying degrees in all directions to locate objects in the search images.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="52"&gt;&lt;img src=":/matching/resource/icons/tooltipimageovalh_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="52"&gt;&lt;img src=":/matching/resource/icons/tooltipimageovalw_blue_32.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin: 0 6 0 8;"&gt;&lt;span style=" font-size:12pt; font-weight:600;"&gt;Scaling Explained&lt;/span&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;&lt;b&gt;No scaling:&lt;/b&gt; The objects in the search images must have the same size as the model to be located.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="52"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;&lt;b&gt;Isotropic scaling:&lt;/b&gt; The size of the model is scaled uniformly in all directions to locate objects in the search images.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="52"&gt;&lt;img src=":/matching/resource/icons/tooltipimagelarge_blue_32.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;&lt;b&gt;Anisotropic scaling:&lt;/b&gt; The size of the model is scaled by varying degrees in all directions to locate objects in the search images.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="52"&gt;&lt;img src=":/matching/resource/icons/tooltipimageovalh_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="52"&gt;&lt;img src=":/matching/resource/icons/tooltipimageovalw_blue_32.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Min. vertical</source>
        <translation>Min. vertical</translation>
    </message>
    <message>
        <source>Min. horizontal</source>
        <translation>Min. horizontal</translation>
    </message>
    <message>
        <source>Max. vertical</source>
        <translation>Max. vertical</translation>
    </message>
    <message>
        <source>Max. horizontal</source>
        <translation>Max. horizontal</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum relative scaling factor in vertical direction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Minimum relative scaling factor in vertical direction.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum relative scaling factor in horizontal direction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Minimum relative scaling factor in horizontal direction.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum relative scaling factor in vertical direction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Maximum relative scaling factor in vertical direction.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum relative scaling factor in horizontal direction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Maximum relative scaling factor in horizontal direction.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Horizontal and vertical scaling are tied together to ensure uniform scaling.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Horizontal and vertical scaling are tied together to ensure uniform scaling.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify the polarity of the edges in the image.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;Polarity:&lt;/b&gt; Specify whether edges in patterns must have the same polarity as edges in the model.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin: 0 6 0 8;"&gt;&lt;span style=" font-size:12pt; font-weight:600;"&gt;Polarity explained&lt;/span&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;Same polarity as template.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;Same polarity as template or globally inverted.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_inverted.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;Ignore contrast of individual edges.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_inverted.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_gradient.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin: 0 6 0 8;"&gt;&lt;span style=" font-size:12pt; font-weight:600;"&gt;Polarity Explained&lt;/span&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;Polarity of model and pattern is identical.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;Polarity of model and pattern is identical or inverted.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_inverted.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;Polarity is ignored. Edges of any polarity are detected.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_inverted.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_gradient.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search Angle: Specify the orientation relative to the template image.</source>
        <translation>&lt;b&gt;Detection angle:&lt;/b&gt; Specify the angle by which patterns are allowed to rotate from the model while still being detected.</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>&lt;p&gt;Accepted search angle relative to the template image in degrees.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Angle in degrees by which patterns are allowed to rotate from the model.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Accepted search angle tolerance relative to the template image in degrees.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tolerance of the target angle in degrees.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Execution Settings</source>
        <translation>Execution Settings</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify the maximum number of matching patterns to be found, a minimum score for an object to be considered a matching pattern, and a timeout after which execution is stopped. These options are available after clicking the &lt;span style=" font-weight:600;"&gt;Teach &lt;/span&gt;button.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify the maximum number of matches to be found, a minimum score for an object to be considered a match, and a timeout after which execution is stopped. These options are available after clicking the &lt;span style=" font-weight:600;"&gt;Teach &lt;/span&gt;button.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Matches</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum number of matching patterns to be found.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Maximum number of matches to be found.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Search for unlimited number of matches.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Search for unlimited number of matches.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unlimited</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>&lt;p&gt;Measure of similarity between the model and the object located in the seatch images in a range from 0.0 to 1.0.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Measure of similarity between the model and the object located in the search images in a range from 0.0 to 1.0.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>&lt;p&gt;Period of time in seconds after which execution of the Lumet is stopped.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Period of time in seconds after which execution of the Lumet is stopped.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;No timeout to automatically stop Lumet execution.&lt;/p&gt;</source>
        <translation>&lt;p&gt;If enabled, Lumet execution won't stop automatically after a specified timeout.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No timeout</source>
        <translation>No timeout</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Use Polarity</source>
        <translation>Identical</translation>
    </message>
    <message>
        <source>Ignore Global Polarity</source>
        <translation>Identical and inverted</translation>
    </message>
    <message>
        <source>Ignore Local Polarity</source>
        <translation>Ignore polarity</translation>
    </message>
    <message>
        <source>No scaling</source>
        <translation>No scaling</translation>
    </message>
    <message>
        <source>Isotropic scaling</source>
        <translation>Isotropic scaling</translation>
    </message>
    <message>
        <source>Anisotropic scaling</source>
        <translation>Anisotropic scaling</translation>
    </message>
    <message>
        <source>No model has been taught yet.</source>
        <translation>No model has been taught yet.</translation>
    </message>
    <message>
        <source>Teaching was completed successfully.</source>
        <translation>Teaching was successful.</translation>
    </message>
    <message>
        <source>Changes have been made that require teaching. To teach the new model, click the &lt;b&gt;Teach&lt;/b&gt; button.</source>
        <translation>Changes have been made that require teaching. To teach the new model, click the &lt;b&gt;Teach&lt;/b&gt; button.</translation>
    </message>
    <message>
        <source>You have loaded an image but haven't marked any pixels.</source>
        <translation>You have added an image but haven't marked any pixels.</translation>
    </message>
    <message>
        <source>Teaching canceled.</source>
        <translation>Teaching canceled.</translation>
    </message>
    <message>
        <source>Teaching failed.</source>
        <translation>Teaching failed.</translation>
    </message>
    <message>
        <source>The image and/or the markings are different from the model currently trained. To create a model with the current settings, click the &lt;b&gt;Teach&lt;/b&gt; button.</source>
        <translation>The image and/or the markings are different from the model taught. To create a model with the current settings, click the &lt;b&gt;Teach&lt;/b&gt; button.</translation>
    </message>
    <message>
        <source>Please grab a live image or read an image from disk first.</source>
        <translation>Grab a live image, or open an image file from disk.</translation>
    </message>
    <message>
        <source>Please select a region first.</source>
        <translation>Select a region first.</translation>
    </message>
    <message>
        <source>Could not open the image file %1</source>
        <translation>Couldn't open image file: %1</translation>
    </message>
    <message>
        <source>Open Image</source>
        <comment>file dialog title</comment>
        <translation>Open Image</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <comment>file dialog: supported extensions</comment>
        <translation>Image Files (*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::Metrology1DEditor</name>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as 'translation' here</comment>
        <translation>vantixLumetMeasurements</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>How to Use the Measurements Basic Lumet</source>
        <translation>How to Use the Measurements Basic Lumet</translation>
    </message>
    <message>
        <source>1. Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image or click the &lt;b&gt;Open File&lt;/b&gt; button to load an existing image.&lt;br&gt;
2. ...&lt;br&gt;</source>
        <translation>1. Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image (recipe must be running) or the &lt;b&gt;Open Image&lt;/b&gt; button to open an existing image.&lt;br&gt;
2. Position the rectangle over the edges you want to measure.&lt;br&gt;
3. Adjust the detection settings as required.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Rectangle Settings</source>
        <translation>Rectangle Settings</translation>
    </message>
    <message>
        <source>&lt;p&gt;The following settings allow the user to change the rectangle found in the model.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Adjust the position, orientation, and size of the rectangle.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Defines the row coordinate of the center of the rectangle. The value range (in pixels) depends on the size of the image.</source>
        <translation>Row coordinate of the center of the rectangle. The value range (in pixels) depends on the size of the image.</translation>
    </message>
    <message>
        <source>Defines the column coordinate of the center of the rectangle. The value range (in pixels) depends on the size of the image. </source>
        <translation>Column coordinate of the center of the rectangle. The value range (in pixels) depends on the size of the image. </translation>
    </message>
    <message>
        <source>Angle between the horizontal axis (pointing to the right) and the major axis of the rectangle.</source>
        <translation>Angle between the horizontal axis (pointing to the right) and the major axis of the rectangle.</translation>
    </message>
    <message>
        <source>Defines the length of the major axis of the rectangle. The value range (in pixels) depends on the size of the image.</source>
        <translation>Length of the major axis of the rectangle. The value range (in pixels) depends on the size of the image.</translation>
    </message>
    <message>
        <source>Defines the length of the minor axis of the rectangle. The value range (in pixels) depends on the size of the image.</source>
        <translation>Width (minor axis) of the rectangle. The value range (in pixels) depends on the size of the image.</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Detection Settings</source>
        <translation>Detection Settings</translation>
    </message>
    <message>
        <source>&lt;p&gt;The following settings allow the user to change the detection settings.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Configure edge detection according to your needs.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Threshold</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Transition</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Apply Gaussian filtering to smooth the profile values.</source>
        <translation>Apply Gaussian filtering to smooth the gray value profile.</translation>
    </message>
    <message>
        <source>Define a threshold to detect only the desired edges.</source>
        <translation>Define a threshold to only detect edges of a certain strength.</translation>
    </message>
    <message>
        <source>Specify which edge transitions to detect.</source>
        <translation>Specify which edge transitions to detect.</translation>
    </message>
    <message>
        <source>Specify the edges that you want to select.</source>
        <translation>Specify the edges that you want to select.</translation>
    </message>
    <message>
        <source>GET_HELP</source>
        <translation>GET_HELP</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Measurements Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>Measurements Basic</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Dark to light</source>
        <translation>Dark to light</translation>
    </message>
    <message>
        <source>Light to dark</source>
        <translation>Light to dark</translation>
    </message>
    <message>
        <source>First</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Strongest</source>
        <translation>Strongest</translation>
    </message>
    <message numerus="yes">
        <source>Detected %n edges.</source>
        <translation>
            <numerusform>%n transition detected.</numerusform>
            <numerusform>%n transitions detected.</numerusform>
        </translation>
    </message>
    <message>
        <source>Teaching failed.</source>
        <translation>Teaching failed.</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>No image</translation>
    </message>
    <message>
        <source>The length of the measurement rectangle is too small regarding the current smoothing.</source>
        <translation>The length of the measurement rectangle is too small for the current smoothing value.</translation>
    </message>
    <message>
        <source>Open Image</source>
        <comment>file dialog title</comment>
        <translation>Open Image</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <comment>file dialog: supported extensions</comment>
        <translation>Image Files (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Could not open the image file %1</source>
        <translation>Couldn&apos;t open image file: %1</translation>
    </message>
    <message>
        <source>The settings could not be applied.</source>
        <translation>The settings could not be applied.</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::QrCodeEditorBasic</name>
    <message>
        <source>QR Code Reader Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>QR Code Reader Basic</translation>
    </message>
    <message>
        <source>QR</source>
        <comment>used to replace actually used data code type in the otherwise generic data code reader dialog</comment>
        <translation>QR</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as 'translation' here</comment>
        <translation>vantixLumetQRCodeReader</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::QrCodeEditorPro</name>
    <message>
        <source>QR Code Reader Pro</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>QR Code Reader Pro</translation>
    </message>
    <message>
        <source>QR</source>
        <comment>used to replace actually used data code type in the otherwise generic data code reader dialog</comment>
        <translation>QR</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as 'translation' here</comment>
        <translation>vantixLumetQRCodeReader</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::RegionMorphologyEditor</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Region Morphology</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>Region Morphology</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>Closing</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Erosion</translation>
    </message>
    <message>
        <source>Dilation</source>
        <translation>Dilation</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetRegionMorphology</translation>
    </message>
    <message>
        <source>Specify the radius of the circular region in pixels.</source>
        <translation>Specify the radius of the circular region in pixels.</translation>
    </message>
    <message>
        <source>Specify the width of the rectangular region in pixels.</source>
        <translation>Specify the width of the rectangular region in pixels.</translation>
    </message>
    <message>
        <source>Specify the height of the rectangular region in pixels. </source>
        <translation>Specify the height of the rectangular region in pixels. </translation>
    </message>
    <message>
        <source>Morphology Operations</source>
        <translation>Morphology Operation</translation>
    </message>
    <message>
        <source>Using the morphology operations, you can adjust the size and shape of a region.</source>
        <translation>Modify the size and shape of a region using a morphology operation.</translation>
    </message>
    <message>
        <source>Mask Shape</source>
        <translation>Mask Shape</translation>
    </message>
    <message>
        <source>You can specify the shape of the mask used for morphology operations.</source>
        <translation>Specify the shape of the mask used for morphology operations.</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>Circular</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rectangular</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Region Splitting</source>
        <translation>Region Splitting</translation>
    </message>
    <message>
        <source>Specify whether you want to turn connected components of a region into separate regions.</source>
        <translation>Specify whether you want to turn connected components of a region into separate regions.</translation>
    </message>
    <message>
        <source>Split regions</source>
        <translation>Split regions</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::RegionSelectionEditor</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Region Selection</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>Region Selection</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Square Millimeters</source>
        <translation>Square Millimeters</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetRegionSelection</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Specify the minimum and maximum area of the regions you want to select.</source>
        <translation>Specify the minimum and maximum area of the regions you want to select.</translation>
    </message>
    <message>
        <source>Enable filtering by area size.</source>
        <translation>Enable filtering by area size.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Select the unit for the area size.</source>
        <translation>Select the unit for the area size.</translation>
    </message>
    <message>
        <source>Minimum size of the region in pixels or meters.</source>
        <translation>Minimum size of the region in pixels or square meters.</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Maximum size of the region in pixels or meters.</source>
        <translation>Maximum size of the region in pixels or square meters.</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>The area has no upper limit.</source>
        <translation>The area has no upper limit.</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unlimited</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>Roundness</translation>
    </message>
    <message>
        <source>Specify the minimum and maximum roundness of the regions you want to select.</source>
        <translation>Specify the minimum and maximum roundness of the regions you want to select.</translation>
    </message>
    <message>
        <source>Enable filtering by roundness.</source>
        <translation>Enable filtering by roundness.</translation>
    </message>
    <message>
        <source>Minimum roundness of the region.</source>
        <translation>Minimum roundness of the region.</translation>
    </message>
    <message>
        <source>Maximum roundness of the region.</source>
        <translation>Maximum roundness of the region.</translation>
    </message>
    <message>
        <source>Rectangularity</source>
        <translation>Rectangularity</translation>
    </message>
    <message>
        <source>Specify the minimum and maximum rectangularity of the regions you want to select.</source>
        <translation>Specify the minimum and maximum rectangularity of the regions you want to select.</translation>
    </message>
    <message>
        <source>Enable filtering by rectangularity.</source>
        <translation>Enable filtering by rectangularity.</translation>
    </message>
    <message>
        <source>Minimum rectangularity of the region.</source>
        <translation>Minimum rectangularity of the region.</translation>
    </message>
    <message>
        <source>Maximum rectangularity of the region.</source>
        <translation>Maximum rectangularity of the region.</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::TemplateMatchingEditorBasic</name>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as 'translation' here</comment>
        <translation>vantixLumetTemplateMatching</translation>
    </message>
    <message>
        <source>Template Matching Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>Template Matching Basic</translation>
    </message>
    <message>
        <source>How to Use the Template Matching Basic Lumet</source>
        <comment>header of tool how</comment>
        <translation>How to Use the Template Matching Basic Lumet</translation>
    </message>
    <message>
        <source>1. Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image (recipe must be running) or the &lt;b&gt;Open Image&lt;/b&gt; button to open an existing image.&lt;br&gt;2. Mark the contours of an object in the image to define a pattern matching model.&lt;br&gt;3. Click the &lt;b&gt;Teach&lt;/b&gt; button to teach the model. &lt;br&gt;4. If required, set the reference point manually.&lt;br&gt;5. Use the model on some test images and inspect the results in the pin data view.&lt;br&gt;6. If necessary, adjust the template settings to improve the results.</source>
        <comment>text of tool howto</comment>
        <translation>1. Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image (recipe must be running) or the &lt;b&gt;Open Image&lt;/b&gt; button to open an existing image.&lt;br&gt;2. Mark the desired region in the image to define a template matching model.&lt;br&gt;3. Click the &lt;b&gt;Teach&lt;/b&gt; button to teach the model. &lt;br&gt;4. If required, set the reference point manually.&lt;br&gt;5. Use the model on some test images and inspect the results in the pin data view.&lt;br&gt;6. If necessary, adjust the model settings to improve the results.</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::ThresholdAbsoluteEditor</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Absolute Thresholding Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>Absolute Thresholding Basic</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetAbsoluteThresholding</translation>
    </message>
    <message>
        <source>Absolute Threshold</source>
        <translation>Thresholds</translation>
    </message>
    <message>
        <source>Pixels within a gray value range will be selected for the output region.</source>
        <translation>Specify the range of gray values for segmenting the image into regions.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Lower threshold</translation>
    </message>
    <message>
        <source>Minimum gray value to be included in the output region.</source>
        <translation>The output region contains all pixels with gray values above or the same as this value.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Upper threshold</translation>
    </message>
    <message>
        <source>Maximum gray value to be included in the output region.</source>
        <translation>The output region contains all pixels with gray values below or the same as this value.</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::ThresholdAutoEditor</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Auto Thresholding Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>Auto Thresholding Basic</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetAutoThresholding</translation>
    </message>
    <message>
        <source>Auto Threshold</source>
        <translation>Polarity</translation>
    </message>
    <message>
        <source>Specify whether to output the dark or the light part of the image.</source>
        <translation>Specify whether to output the dark or the light part of the image.</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarity</translation>
    </message>
    <message>
        <source>The polarity indicates whether dark or light pixels are included in the resulting region.</source>
        <translation>The polarity indicates whether dark or light pixels are included in the output region.</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::ThresholdRelativeEditor</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Relative Thresholding Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>Relative Thresholding Basic</translation>
    </message>
    <message>
        <source>Lighter</source>
        <translation>Lighter</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Darker</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>Similar</translation>
    </message>
    <message>
        <source>Darker or lighter</source>
        <translation>Darker or lighter</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetRelativeThresholding</translation>
    </message>
    <message>
        <source>Relative Threshold</source>
        <translation>How to Use the Relative Thresholding Basic Lumet</translation>
    </message>
    <message>
        <source>1. Specify a Filter size for generating a low-pass filtered image as the reference image.&lt;br&gt;
2. Specify the Relative threshold to segment the input image relative to the reference image.&lt;br&gt;
3. Specify the Polarity to define which pixels to include in the resulting region.</source>
        <translation>1. Specify a filter size for generating a low-pass filtered image as the reference image.&lt;br&gt;
2. Specify the threshold in relation to the relative image for including pixels in the output region.&lt;br&gt;
3. Specify the polarity to define which pixels to include in the output region.</translation>
    </message>
    <message>
        <source>Filter Size</source>
        <translation>Filter size</translation>
    </message>
    <message>
        <source>Minimum gray value to be included in the output region.</source>
        <translation>The input image is filtered with a square mean filter of the size specified here.</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Relative threshold</translation>
    </message>
    <message>
        <source>Maximum gray value to be included in the output region.</source>
        <translation>Specify the threshold  in relation to the relative image for including pixels in the output region.</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>Polarity</translation>
    </message>
    <message>
        <source>Dark: Pixels with gray values below or equal the threshold (relative image  – threshold) are included. 

Light: Pixels with gray values above or equal (relative image  – threshold) are segmented. 

Similar: Pixels with gray values in the range of (relative image  – threshold) to (relative image  + threshold) are included. 

Different: Pixels with gray values below or equal (relative image  – threshold) or above or equal (relative image  + threshold) are included. </source>
        <translation>The polarity indicates which pixels in relation to the relative image are included in the output region. </translation>
    </message>
</context>
<context>
    <name>Vantix::DataProcessingGui::Core::HelpLink</name>
    <message>
        <source>Copy Link Location</source>
        <translation>Copy Link Location</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::ToolCall</name>
    <message>
        <source>The tool reported an error:
%1</source>
        <translation>The tool reported an error:
%1</translation>
    </message>
    <message>
        <source>The tool reported an unknown error.</source>
        <translation>The tool reported an unknown error.</translation>
    </message>
    <message numerus="yes">
        <source>The tool failed %n more time(s) since.</source>
        <translation>
            <numerusform>The tool failed once more since.</numerusform>
            <numerusform>The tool failed %n more times since.</numerusform>
        </translation>
    </message>
</context>
</TS>
