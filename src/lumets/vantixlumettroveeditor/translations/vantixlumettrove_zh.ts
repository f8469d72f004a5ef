<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ImageOverlayEditor</name>
    <message>
        <source>Single Shot</source>
        <comment>tooltip for tool button</comment>
        <translation>单次采集</translation>
    </message>
    <message>
        <source>Select Image</source>
        <comment>tooltip for tool button</comment>
        <translation>打开图像</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <comment>tooltip for tool button</comment>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <comment>tooltip for tool button</comment>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <comment>tooltip for tool button</comment>
        <translation>缩放 100%</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <comment>tooltip for tool button</comment>
        <translation>适合窗口</translation>
    </message>
    <message>
        <source>Small Pen</source>
        <comment>tooltip for tool button</comment>
        <translation>小画笔</translation>
    </message>
    <message>
        <source>Medium Pen</source>
        <comment>tooltip for tool button</comment>
        <translation>中画笔</translation>
    </message>
    <message>
        <source>Large Pen</source>
        <comment>tooltip for tool button</comment>
        <translation>大画笔</translation>
    </message>
    <message>
        <source>Erase</source>
        <comment>tooltip for tool button</comment>
        <translation>擦除</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>tooltip for tool button</comment>
        <translation>删除</translation>
    </message>
    <message>
        <source>View and modify reference point</source>
        <comment>tooltip for tool button</comment>
        <translation>显示参考点</translation>
    </message>
    <message>
        <source>Set reference point manually</source>
        <comment>tooltip for tool button</comment>
        <translation>手动设置参考点</translation>
    </message>
    <message>
        <source>Teach</source>
        <comment>tooltip for tool button</comment>
        <translation>示教</translation>
    </message>
</context>
<context>
    <name>ImageOverlayWidget</name>
    <message>
        <source>Zoom %1%</source>
        <comment>text shown as image overlay after a zoom operation</comment>
        <translation>缩放 %1%</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::BarcodeEditorBasic</name>
    <message>
        <source>Barcode Reader Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>条码读取器 Basic</translation>
    </message>
    <message>
        <source>Barcode Types</source>
        <translation>条码类型组</translation>
    </message>
    <message>
        <source>Select the barcode type you want to look for. Most types include several subtypes, e.g., EAN covers EAN-8 and EAN-13. You can only detect one barcode type at the time. </source>
        <translation>选择要查找的条码类型组。大多数组包含多种条码类型，例如 EAN 包含 EAN-8 和 EAN-13。一幅图像中最多可检测两个条码。</translation>
    </message>
    <message>
        <source>Select barcode type</source>
        <translation>选择条码类型组</translation>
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
        <translation>条码数量</translation>
    </message>
    <message>
        <source>Specify how many barcodes you want to detect in an image.</source>
        <translation>指定一幅图像中最多检测的条码数量。</translation>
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
        <translation>指定条码检测的超时时间。</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Range: 0.02-2 seconds</source>
        <translation>范围：0.02..2 秒</translation>
    </message>
    <message>
        <source>No timeout</source>
        <translation>无超时</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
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
        <translation>条码读取器 Pro</translation>
    </message>
    <message>
        <source>Barcode Types</source>
        <translation>条码类型</translation>
    </message>
    <message>
        <source>Select the barcode type you want to look for.</source>
        <translation>选择要查找的条码类型。</translation>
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
        <translation>EAN-13 附加码 2</translation>
    </message>
    <message>
        <source>EAN-13 Add-On 5</source>
        <translation>EAN-13 附加码 5</translation>
    </message>
    <message>
        <source>EAN-8</source>
        <translation>EAN-8</translation>
    </message>
    <message>
        <source>EAN-8 Add-On 2</source>
        <translation>EAN-8 附加码 2</translation>
    </message>
    <message>
        <source>EAN-8 Add-On 5</source>
        <translation>EAN-8 附加码 5</translation>
    </message>
    <message>
        <source>UPC-A</source>
        <translation>UPC-A</translation>
    </message>
    <message>
        <source>UPC-A Add-On 2</source>
        <translation>UPC-A 附加码 2</translation>
    </message>
    <message>
        <source>UPC-A Add-On 5</source>
        <translation>UPC-A 附加码 5</translation>
    </message>
    <message>
        <source>UPC-E</source>
        <translation>UPC-E</translation>
    </message>
    <message>
        <source>UPC-E Add-On 2</source>
        <translation>UPC-E 附加码 2</translation>
    </message>
    <message>
        <source>UPC-E Add-On 5</source>
        <translation>UPC-E 附加码 5</translation>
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
        <translation>2/5 工业码</translation>
    </message>
    <message>
        <source>2/5 Interleaved</source>
        <translation>2/5 交插码</translation>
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
        <translation>&lt;p&gt;仅在需要检测 MSI 或 PharmaCode 时才选择它们，因为它们会增加误检的数量。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Reset to preset</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>Includes all barcode types, beside PharmaCode and MSI</source>
        <translation>选择除 MSI 和 PharmaCode 之外的所有条码类型。</translation>
    </message>
    <message>
        <source>Number of Barcodes</source>
        <translation>条码数量</translation>
    </message>
    <message>
        <source>Specify how many codes you want to detect in an image.</source>
        <translation>指定要在一幅图像中检测的条码数量。</translation>
    </message>
    <message>
        <source>Set specific number</source>
        <translation>最大条码数量</translation>
    </message>
    <message>
        <source>The maximum number of codes  to be decoded can be set manually.</source>
        <translation>指定要检测的最大条码数量。</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>无限制</translation>
    </message>
    <message>
        <source>The maximum number of codes  to be decoded is unlimited.</source>
        <translation>检测的条码数量不受限制。</translation>
    </message>
    <message>
        <source>Specify a timeout for barcode detection.</source>
        <translation>指定条码检测的超时时间。</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Range: 0.02-2 seconds</source>
        <translation>范围：0.02..2 秒</translation>
    </message>
    <message>
        <source>No timeout</source>
        <translation>无超时</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>At least one barcode type has to be selected.</source>
        <comment>tooltip if OK button is disabled</comment>
        <translation>必须至少选择一种条码类型。</translation>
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
        <translation>框架</translation>
    </message>
    <message>
        <source>Step 1: Preparation</source>
        <translation>步骤 1：准备</translation>
    </message>
    <message>
        <source>1. Choose a calibration plate that matches the size of your camera’s field of view. The size of the calibration plate is part of the file name.&lt;br&gt;
2. Print the plate if you don’t already have a printout of it.</source>
        <translation>1. 选择与相机视野大小相匹配的标定板。标定板的尺寸包含在文件名中。&lt;br&gt;
2. 如果您还没有标定板的打印件，请将其打印出来。</translation>
    </message>
    <message>
        <source>Calibration Plate:</source>
        <translation>标定板：</translation>
    </message>
    <message>
        <source>Print calibration plate</source>
        <translation>打印标定板</translation>
    </message>
    <message>
        <source>Performing Camera and Machine Calibration</source>
        <translation>执行相机和机器标定</translation>
    </message>
    <message>
        <source>Camera and machine calibration are complex processes. Corvane strongly recommends reading the Calibration Lumet topic in the Corvane Product Documentation before you start.</source>
        <translation>相机和机器标定是复杂的过程。Corvane 强烈建议您在开始之前阅读 Corvane 产品文档中的 &lt;b&gt;Calibration Lumet&lt;/b&gt; 主题。单击 &lt;b&gt;获取帮助&lt;/b&gt; 打开文档。</translation>
    </message>
    <message>
        <source>Step 2: Camera Calibration</source>
        <translation>步骤 2：相机标定</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image or click the &lt;b&gt;Open File&lt;/b&gt; button to load an existing image. </source>
        <translation>单击 &lt;b&gt;单次采集&lt;/b&gt; 按钮采集图像（配方必须正在运行），或单击 &lt;b&gt;打开图像&lt;/b&gt; 按钮打开现有图像。</translation>
    </message>
    <message>
        <source>Calibration results</source>
        <translation>标定结果</translation>
    </message>
    <message>
        <source>Step 3: Machine Calibration</source>
        <translation>步骤 3：机器标定</translation>
    </message>
    <message>
        <source>1. Generate and print two Aztec codes that define their positions in machine coordinates given in millimeters. They are both aligned to either the x or the y axis.
&lt;br&gt;&lt;b&gt;Example:&lt;/b&gt; The first Aztec code has the coordinates (0; 0) to define the origin of the coordinate system. The second code has the coordinates  (100; 0) that specify its position on the x axis 100 mm away from the first code.  
&lt;br&gt;
2. Place the two Aztec codes at their respective positions. They have to be in the field of view of the camera.&lt;br&gt;
3. Start the image acquisition and proceed to the machine calibration step. </source>
        <translation>1. 生成并打印两个 Aztec 码，用毫米为单位的机器坐标定义它们的位置。两个码都沿 x 轴或 y 轴对齐。
&lt;br&gt;&lt;b&gt;示例：&lt;/b&gt;在第一个 Aztec 码中将坐标系原点编码为 (0 0)。在第二个 Aztec 码中编码 x 轴上的第二个位置，例如距第一个码 50 毫米，编码为 (50 0)。
&lt;br&gt;
2. 将两个 Aztec 码放在各自的位置。它们必须位于相机的视野内。&lt;br&gt;
3. 开始图像采集，如有需要，继续进行机器标定步骤。</translation>
    </message>
    <message>
        <source>Marker Coordinates</source>
        <translation>标记坐标</translation>
    </message>
    <message>
        <source>Set image and world coordinates to Aztec code values.</source>
        <translation>将图像坐标和世界坐标设置为 Aztec 码中的值。</translation>
    </message>
    <message>
        <source>Use Aztec code coordinates</source>
        <translation>使用 Aztec 码坐标</translation>
    </message>
    <message>
        <source>World Coordinates</source>
        <translation>世界坐标</translation>
    </message>
    <message>
        <source>Image Coordinates</source>
        <translation>图像坐标</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>Enter the world coordinates for your markers manually (in millimeters).</source>
        <translation>手动输入标记的世界坐标（单位：毫米）。</translation>
    </message>
    <message>
        <source>X </source>
        <translation>X </translation>
    </message>
    <message>
        <source> mm</source>
        <translation> 毫米</translation>
    </message>
    <message>
        <source>Y </source>
        <translation>Y </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>行：</translation>
    </message>
    <message>
        <source> px</source>
        <translation> 像素</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>列：</translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>By default, the z axis points in the direction of the camera. If you select this option, the z axis points away from the camera. This also affects the direction of the x and y axes. </source>
        <translation>默认情况下，z 轴指向相机方向。如果选择此选项，z 轴将背离相机。这也会影响 x 轴和 y 轴的方向。</translation>
    </message>
    <message>
        <source>Invert Axes</source>
        <translation>反转坐标轴</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Calibration Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>标定 Basic</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as 'translation' here</comment>
        <translation>vantixLumetCalibration</translation>
    </message>
    <message>
        <source>Grab image</source>
        <comment>tooltip for tool button</comment>
        <translation>单次采集</translation>
    </message>
    <message>
        <source>Zoom</source>
        <comment>tooltip for tool button</comment>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Toggle Machine Calibration</source>
        <comment>should not be visible to the user</comment>
        <translation>切换机器标定</translation>
    </message>
    <message>
        <source>Disable machine calibration</source>
        <comment>tooltip for tool button</comment>
        <translation>禁用机器标定</translation>
    </message>
    <message>
        <source>Enable machine calibration</source>
        <comment>tooltip for tool button</comment>
        <translation>启用机器标定</translation>
    </message>
    <message>
        <source>Select plate</source>
        <translation>选择标定板</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>built-in vcal files in combo box shown with value (%1) and unit (%2), e.g. 400 mm</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Select custom file...</source>
        <comment>last entry in 'Select plate' combo box</comment>
        <translation>选择自定义标定板...</translation>
    </message>
    <message>
        <source>You have selected a different calibration plate than the one used previously. If you proceed, the camera will be recalibrated using the current calibration plate. Do you want to proceed and recalibrate the camera?</source>
        <translation>您选择的标定板与之前使用的不同。如果继续，将使用当前标定板重新标定相机。是否继续并重新标定相机？</translation>
    </message>
    <message>
        <source>Open custom vantix camera calibration file</source>
        <comment>file dialog title</comment>
        <translation>打开自定义 vantix 标定板</translation>
    </message>
    <message>
        <source>vantix calibration files (*.vcal)</source>
        <comment>file dialog: support extensions</comment>
        <translation>vantix 标定文件 (*.vcal)</translation>
    </message>
    <message>
        <source>Printing isn't possible because the corresponding PDF file wasn't found.</source>
        <comment>one alterative tooltip for print plate button</comment>
        <translation>无法打印，因为未找到对应的 PDF 文件。</translation>
    </message>
    <message>
        <source>Print calibration plate
File: %1</source>
        <comment>one alterative tooltip for print plate button</comment>
        <translation>打印标定板
文件：%1</translation>
    </message>
    <message>
        <source>An unknown error occured during teaching.</source>
        <translation>示教期间发生未知错误。</translation>
    </message>
    <message>
        <source>Open Image</source>
        <comment>file dialog title</comment>
        <translation>打开图像</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <comment>file dialog: supported extensions</comment>
        <translation>图像文件 (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Could not open the image file %1</source>
        <translation>无法打开图像文件：%1</translation>
    </message>
    <message>
        <source>Criterion</source>
        <comment>calibration results table header</comment>
        <translation>标准</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>calibration results table header</comment>
        <translation>结果</translation>
    </message>
    <message>
        <source>Result</source>
        <comment>calibration results table header</comment>
        <translation>质量评级</translation>
    </message>
    <message>
        <source>The calibration plate file %1 cannot be read.</source>
        <comment>message box; %1 is the file</comment>
        <translation>无法读取标定板文件 %1。</translation>
    </message>
    <message>
        <source>This user has no data folder.</source>
        <comment>reason why a calibration plate cannot be copied</comment>
        <translation>此用户没有数据文件夹。</translation>
    </message>
    <message>
        <source>The folder cannot be made: %1.</source>
        <comment>reason why a calibration plate cannot be copied; %1 is the system's error text</comment>
        <translation>无法创建该文件夹：%1。</translation>
    </message>
    <message>
        <source>The folder belongs to another user.</source>
        <comment>reason why a calibration plate cannot be copied</comment>
        <translation>该文件夹属于其他用户。</translation>
    </message>
    <message>
        <source>Other users may change the folder.</source>
        <comment>reason why a calibration plate cannot be copied</comment>
        <translation>其他用户可以更改该文件夹。</translation>
    </message>
    <message>
        <source>The folder is a symbolic link.</source>
        <comment>reason why a calibration plate cannot be copied</comment>
        <translation>该文件夹是符号链接。</translation>
    </message>
    <message>
        <source>A folder named %1 is in the way of the copy.</source>
        <comment>reason why a calibration plate cannot be copied; %1 is the file name</comment>
        <translation>名为 %1 的文件夹占用了副本的位置。</translation>
    </message>
    <message>
        <source>The copy cannot be written: %1.</source>
        <comment>reason why a calibration plate cannot be copied; %1 is the system's error text</comment>
        <translation>无法写入副本：%1。</translation>
    </message>
    <message>
        <source>The copy on disk differs from the plate file.</source>
        <comment>reason why a calibration plate cannot be copied</comment>
        <translation>磁盘上的副本与标定板文件不一致。</translation>
    </message>
    <message>
        <source>The calibration plate %1 could not be copied into the folder %2.&lt;br&gt;%3</source>
        <comment>message box; %1 is the plate's file name, %2 the folder, %3 the reason</comment>
        <translation>无法将标定板 %1 复制到文件夹 %2。&lt;br&gt;%3</translation>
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
        <translation>颜色分类器基础版</translation>
    </message>
    <message>
        <source>How To Use the Color Classifier Basic Lumet</source>
        <translation>如何使用颜色分类器基础版 Lumet</translation>
    </message>
    <message>
        <source>1. Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image or the &lt;b&gt;Open Folder&lt;/b&gt; button to load an image.&lt;br&gt;
2. Use one of the pens to mark the desired pixels.&lt;br&gt;
3. Click &lt;b&gt;Teach&lt;/b&gt; to create a model.</source>
        <translation>1. 单击&lt;b&gt;单次采集&lt;/b&gt;按钮采集图像，或单击&lt;b&gt;打开图像&lt;/b&gt;按钮加载图像。&lt;br&gt;
2. 使用任一画笔标记所需的像素。&lt;br&gt;
3. 单击&lt;b&gt;示教&lt;/b&gt;创建模型。</translation>
    </message>
    <message>
        <source>Model Sensitivity</source>
        <translation>模型灵敏度</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Invert result region</source>
        <translation>反转结果区域</translation>
    </message>
    <message>
        <source>&lt;p&gt;If checked, the inverse of the result region is returned after classification.&lt;/p&gt;</source>
        <translation>&lt;p&gt;选中后，分类后返回结果区域的反向区域。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Specify how closely the pixels have to match the model. The probability that a pixel is recognized as a matching color increases with higher sensitivity values. This setting is not part of the model and can be changed anytime.</source>
        <translation>指定像素与模型的匹配程度。灵敏度值越高，像素被识别为匹配颜色的可能性越大。此设置不属于模型，可随时更改。</translation>
    </message>
    <message>
        <source>No model has been taught yet.</source>
        <translation>尚未示教任何模型。</translation>
    </message>
    <message>
        <source>Teaching was completed successfully.</source>
        <translation>示教已成功完成。</translation>
    </message>
    <message>
        <source>Changes have been made that require teaching. To teach the new model, click the &lt;b&gt;Teach&lt;/b&gt; button.</source>
        <translation>所做的更改需要重新示教。要示教新模型，请单击&lt;b&gt;示教&lt;/b&gt;按钮。</translation>
    </message>
    <message>
        <source>You have loaded an image but haven&apos;t marked any pixels.</source>
        <translation>您已加载图像，但尚未标记任何像素。</translation>
    </message>
    <message>
        <source>Teaching canceled.</source>
        <translation>示教已取消。</translation>
    </message>
    <message>
        <source>Teaching failed. Reason: %1</source>
        <translation>示教失败。原因：%1</translation>
    </message>
    <message>
        <source>Teaching failed.</source>
        <translation>示教失败。</translation>
    </message>
    <message>
        <source>The image and/or the markings are different from the model currently trained. To create a model with the current settings, click the &lt;b&gt;Teach&lt;/b&gt; button.</source>
        <translation>图像和/或标记与当前示教的模型不同。要使用当前设置创建模型，请单击&lt;b&gt;示教&lt;/b&gt;按钮。</translation>
    </message>
    <message>
        <source>The teaching hasn’t been completed. If you close the Color Classifier Lumet now, no model will be created and all changes will be lost. Do you really want to close the Color Classifier Lumet?</source>
        <translation>示教尚未完成。如果现在关闭颜色分类器 Lumet，将不会创建模型，并且所有更改都将丢失。确实要关闭颜色分类器 Lumet 吗？</translation>
    </message>
    <message>
        <source>Be aware that the current image will be discarded if you add a new image. Do you really want to add a new image?</source>
        <translation>请注意，如果添加新图像，当前图像将被丢弃。确实要添加新图像吗？</translation>
    </message>
    <message>
        <source>Open Image</source>
        <comment>file dialog title</comment>
        <translation>打开图像</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <comment>file dialog: supported extensions</comment>
        <translation>图像文件 (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Could not open the image file %1</source>
        <translation>无法打开图像文件 %1</translation>
    </message>
    <message>
        <source>Please grab a live image or read an image from disk first.</source>
        <translation>请先采集实时图像或从磁盘读取图像。</translation>
    </message>
    <message>
        <source>Please select a region first.</source>
        <translation>请先选择一个区域。</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::DataCodeEditorBasic</name>
    <message>
        <source>Number of %1 codes</source>
        <translation>%1 码数量</translation>
    </message>
    <message>
        <source>Specify a timeout for %1 code detection.</source>
        <translation>指定 %1 码检测的超时时间。</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Range: 0.02-2 seconds</source>
        <translation>范围：0.02..2 秒</translation>
    </message>
    <message>
        <source>No timeout</source>
        <translation>无超时</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Specify how many %1 codes you want to detect in an image.</source>
        <translation>指定一幅图像中最多检测的 %1 码数量。</translation>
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
        <translation>%1 码数量</translation>
    </message>
    <message>
        <source>Specify a timeout for %1 code detection.</source>
        <translation>指定 %1 码检测的超时时间。</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Range: 0.02-2 seconds</source>
        <translation>范围：0.02..2 秒</translation>
    </message>
    <message>
        <source>No timeout</source>
        <translation>无超时</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Specify the maximum number of %1 codes to detect in an image.</source>
        <translation>指定要在一幅图像中检测的 %1 码数量。</translation>
    </message>
    <message>
        <source>Set number of %1 which are detected at most</source>
        <translation>最大 %1 码数量</translation>
    </message>
    <message>
        <source>The maximum number of codes  to be decoded can be set manually.</source>
        <translation>指定要检测的最大码数量。</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>无限制</translation>
    </message>
    <message>
        <source>The maximum number of codes  to be decoded is unlimited.</source>
        <translation>检测的码数量不受限制。</translation>
    </message>
    <message>
        <source>Enhance Recognition</source>
        <translation>增强检测</translation>
    </message>
    <message>
        <source>Choose for get better decoding results. This may slow down the recognition speed.</source>
        <translation>增强检测可以检测不完整或变形的码。这可能会降低检测速度。</translation>
    </message>
    <message>
        <source>Use enhance recognition</source>
        <translation>使用增强检测</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>极性</translation>
    </message>
    <message>
        <source>Select polarity option according to your needs.</source>
        <translation>指定要检测的码的极性。</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>任意</translation>
    </message>
    <message>
        <source>Dark on Light</source>
        <translation>浅底深码</translation>
    </message>
    <message>
        <source>Light on Dark</source>
        <translation>深底浅码</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::DataMatrixCodeEditorBasic</name>
    <message>
        <source>Data Matrix Code Reader Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>Data Matrix 码读取器 Basic</translation>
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
        <translation>Data Matrix 码读取器 Pro</translation>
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
        <translation>框架</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Region Feature Extraction</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>区域特征提取</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetRegionFeatureExtraction</translation>
    </message>
    <message>
        <source>These settings cannot be modified while the graph is running.</source>
        <comment>this is the tooltip used while the checkboxes are disabled</comment>
        <translation>配方运行期间无法更改这些设置。</translation>
    </message>
    <message>
        <source>Region Features</source>
        <translation>区域特征</translation>
    </message>
    <message>
        <source>Select the features that you want to extract from the current region.</source>
        <translation>选择要从当前区域中提取的特征。</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>The size of the region in pixels.</source>
        <translation>区域的大小（像素）。</translation>
    </message>
    <message>
        <source>Center of Gravity</source>
        <translation>重心</translation>
    </message>
    <message>
        <source>The pixel at the center of gravity of the region.</source>
        <translation>位于区域重心的像素。</translation>
    </message>
    <message>
        <source>Axis-aligned bounding box</source>
        <translation>轴对齐边界框</translation>
    </message>
    <message>
        <source>The smallest possible axis-aligned box around the region.</source>
        <translation>包围区域的最小轴对齐矩形框。</translation>
    </message>
    <message>
        <source>Oriented bounding box</source>
        <translation>定向边界框</translation>
    </message>
    <message>
        <source>The smallest possible non-axis-aligned box around the region.</source>
        <translation>包围区域的最小非轴对齐矩形框。</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>圆度</translation>
    </message>
    <message>
        <source>The roundness of the region as value between 0.0 and 1.0.</source>
        <translation>区域的圆度，取值介于 0.0 和 1.0 之间。</translation>
    </message>
    <message>
        <source>Rectangularity</source>
        <translation>矩形度</translation>
    </message>
    <message>
        <source>The rectangularity of the region as value between 0.0 and 1.0.</source>
        <translation>区域的矩形度，取值介于 0.0 和 1.0 之间。</translation>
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
        <translation>几何模式匹配 Basic</translation>
    </message>
    <message>
        <source>How to Use the Geometric Pattern Matching Basic Lumet</source>
        <comment>header of tool how</comment>
        <translation>如何使用 几何模式匹配 Basic Lumet</translation>
    </message>
    <message>
        <source>1. Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image (recipe must be running) or the &lt;b&gt;Open Image&lt;/b&gt; button to open an existing image.&lt;br&gt;2. Mark the contours of an object in the image to define a pattern matching model.&lt;br&gt;3. Click the &lt;b&gt;Teach&lt;/b&gt; button to teach the model. &lt;br&gt;4. If required, set the reference point manually.&lt;br&gt;5. Use the model on some test images and inspect the results in the pin data view.&lt;br&gt;6. If necessary, adjust the template settings to improve the results.</source>
        <comment>text of tool howto</comment>
        <translation>1. 单击&lt;b&gt;单次采集&lt;/b&gt;按钮采集图像（配方必须正在运行），或单击&lt;b&gt;打开图像&lt;/b&gt;按钮打开已有图像。&lt;br&gt;2. 在图像中标记物体的轮廓，以定义模式匹配模型。&lt;br&gt;3. 单击&lt;b&gt;示教&lt;/b&gt;按钮示教模型。&lt;br&gt;4. 如有需要，手动设置参考点。&lt;br&gt;5. 在一些测试图像上使用该模型，并在引脚数据视图中检查结果。&lt;br&gt;6. 如有必要，调整模型设置以改善结果。</translation>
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
        <translation>几何模式匹配 Pro</translation>
    </message>
    <message>
        <source>How to Use the Geometric Pattern Matching Pro Lumet</source>
        <comment>header of tool how</comment>
        <translation>如何使用 几何模式匹配 Pro Lumet</translation>
    </message>
    <message>
        <source>1. Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image (recipe must be running) or the &lt;b&gt;Open Image&lt;/b&gt; button to open an existing image.&lt;br&gt;2. Mark the contours of an object in the image to define a pattern matching model.&lt;br&gt;3. Click the &lt;b&gt;Teach&lt;/b&gt; button to teach the model. &lt;br&gt;4. If required, set the reference point manually.&lt;br&gt;5. Use the model on some test images and inspect the results in the pin data view.&lt;br&gt;6. If necessary, adjust the template settings to improve the results.</source>
        <comment>text of tool howto</comment>
        <translation>1. 单击&lt;b&gt;单次采集&lt;/b&gt;按钮采集图像（配方必须正在运行），或单击&lt;b&gt;打开图像&lt;/b&gt;按钮打开已有图像。&lt;br&gt;2. 在图像中标记物体的轮廓，以定义模式匹配模型。&lt;br&gt;3. 单击&lt;b&gt;示教&lt;/b&gt;按钮示教模型。&lt;br&gt;4. 如有需要，手动设置参考点。&lt;br&gt;5. 在一些测试图像上使用该模型，并在引脚数据视图中检查结果。&lt;br&gt;6. 如有必要，调整模型设置以改善结果。</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::MatchingEditorBase</name>
    <message>
        <source>Edge visualization</source>
        <translation>边缘显示</translation>
    </message>
    <message>
        <source>Model Settings</source>
        <translation>模型设置</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Using the contrast setting you can adjust which edges will constitute the model: a high contrast selects only strong edges whereas a low contrast also takes the weak edges.&lt;br/&gt;Different colors are available for visualizing the edges found in the template image. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;通过对比度设置可以调整构成模型的边缘：高对比度只选取强边缘，低对比度也会选取弱边缘。&lt;br/&gt;可以选择不同的颜色来显示在模板图像中找到的边缘。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Contrast refers to the difference in gray values at the edges of the object.</source>
        <translation>对比度是指物体边缘处灰度值的差异。</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use &lt;b&gt;Auto&lt;/b&gt; to automatically estimate a suitable contrast for the current template image.&lt;/p&gt;</source>
        <translation>&lt;p&gt;使用&lt;b&gt;自动&lt;/b&gt;为当前模板图像自动估计合适的对比度。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The scaling options define the tolerance in size between the model and the objects located in the search images.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;缩放：&lt;/b&gt;指定模型与搜索图像中所找到物体之间的尺寸公差。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin: 0 6 0 8;"&gt;&lt;span style=" font-size:12pt; font-weight:600;"&gt;Scaling explained&lt;/span&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;&lt;b&gt;No scaling:&lt;/b&gt; The objects located in the search images must have the same size as the model.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="52"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;&lt;b&gt;Isotrop scaling:&lt;/b&gt; The size of the model is scaled uniformly in all directions to locate objects in the search images.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="52"&gt;&lt;img src=":/matching/resource/icons/tooltipimagelarge_blue_32.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;&lt;b&gt;Anisotrop scaling:&lt;/b&gt; The size of the model is scaled by varying degrees in all directions to locate objects in the search images.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="52"&gt;&lt;img src=":/matching/resource/icons/tooltipimageovalh_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="52"&gt;&lt;img src=":/matching/resource/icons/tooltipimageovalw_blue_32.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin: 0 6 0 8;"&gt;&lt;span style=" font-size:12pt; font-weight:600;"&gt;缩放说明&lt;/span&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;&lt;b&gt;不缩放：&lt;/b&gt;搜索图像中的物体必须与模型大小相同才能被找到。&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="52"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;&lt;b&gt;等比缩放：&lt;/b&gt;模型在所有方向上按相同比例缩放，以在搜索图像中找到物体。&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="52"&gt;&lt;img src=":/matching/resource/icons/tooltipimagelarge_blue_32.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;&lt;b&gt;非等比缩放：&lt;/b&gt;模型在各个方向上按不同比例缩放，以在搜索图像中找到物体。&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="52"&gt;&lt;img src=":/matching/resource/icons/tooltipimageovalh_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="52"&gt;&lt;img src=":/matching/resource/icons/tooltipimageovalw_blue_32.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Min. vertical</source>
        <translation>最小垂直</translation>
    </message>
    <message>
        <source>Min. horizontal</source>
        <translation>最小水平</translation>
    </message>
    <message>
        <source>Max. vertical</source>
        <translation>最大垂直</translation>
    </message>
    <message>
        <source>Max. horizontal</source>
        <translation>最大水平</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum relative scaling factor in vertical direction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;垂直方向的最小相对缩放系数。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum relative scaling factor in horizontal direction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;水平方向的最小相对缩放系数。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum relative scaling factor in vertical direction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;垂直方向的最大相对缩放系数。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum relative scaling factor in horizontal direction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;水平方向的最大相对缩放系数。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Horizontal and vertical scaling are tied together to ensure uniform scaling.&lt;/p&gt;</source>
        <translation>&lt;p&gt;水平和垂直缩放相互关联，以保证等比缩放。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify the polarity of the edges in the image.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;极性：&lt;/b&gt;指定图案中的边缘是否必须与模型中的边缘具有相同的极性。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin: 0 6 0 8;"&gt;&lt;span style=" font-size:12pt; font-weight:600;"&gt;Polarity explained&lt;/span&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;Same polarity as template.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;Same polarity as template or globally inverted.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_inverted.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;Ignore contrast of individual edges.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_inverted.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_gradient.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin: 0 6 0 8;"&gt;&lt;span style=" font-size:12pt; font-weight:600;"&gt;极性说明&lt;/span&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;模型与图案的极性相同。&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;模型与图案的极性相同或相反。&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_inverted.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;忽略极性。检测任意极性的边缘。&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_inverted.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_gradient.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search Angle: Specify the orientation relative to the template image.</source>
        <translation>&lt;b&gt;检测角度：&lt;/b&gt;指定图案相对于模型可以旋转多大角度仍能被检测到。</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目标</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>公差</translation>
    </message>
    <message>
        <source>&lt;p&gt;Accepted search angle relative to the template image in degrees.&lt;/p&gt;</source>
        <translation>&lt;p&gt;图案相对于模型允许旋转的角度（度）。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Accepted search angle tolerance relative to the template image in degrees.&lt;/p&gt;</source>
        <translation>&lt;p&gt;目标角度的公差（度）。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Execution Settings</source>
        <translation>执行设置</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify the maximum number of matching patterns to be found, a minimum score for an object to be considered a matching pattern, and a timeout after which execution is stopped. These options are available after clicking the &lt;span style=" font-weight:600;"&gt;Teach &lt;/span&gt;button.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;指定要查找的最大匹配数、物体被视为匹配所需的最低分数，以及停止执行的超时时间。单击&lt;span style=" font-weight:600;"&gt;示教&lt;/span&gt;按钮后即可使用这些选项。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>匹配数</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum number of matching patterns to be found.&lt;/p&gt;</source>
        <translation>&lt;p&gt;要查找的最大匹配数。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Search for unlimited number of matches.&lt;/p&gt;</source>
        <translation>&lt;p&gt;查找不限数量的匹配。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>不限</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>分数</translation>
    </message>
    <message>
        <source>&lt;p&gt;Measure of similarity between the model and the object located in the seatch images in a range from 0.0 to 1.0.&lt;/p&gt;</source>
        <translation>&lt;p&gt;模型与搜索图像中所找到物体之间的相似度，范围为 0.0 到 1.0。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>&lt;p&gt;Period of time in seconds after which execution of the Lumet is stopped.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lumet 执行停止前的时间（秒）。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;No timeout to automatically stop Lumet execution.&lt;/p&gt;</source>
        <translation>&lt;p&gt;启用后，Lumet 执行不会在指定超时后自动停止。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No timeout</source>
        <translation>无超时</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Use Polarity</source>
        <translation>相同</translation>
    </message>
    <message>
        <source>Ignore Global Polarity</source>
        <translation>相同和反相</translation>
    </message>
    <message>
        <source>Ignore Local Polarity</source>
        <translation>忽略极性</translation>
    </message>
    <message>
        <source>No scaling</source>
        <translation>不缩放</translation>
    </message>
    <message>
        <source>Isotropic scaling</source>
        <translation>等比缩放</translation>
    </message>
    <message>
        <source>Anisotropic scaling</source>
        <translation>非等比缩放</translation>
    </message>
    <message>
        <source>No model has been taught yet.</source>
        <translation>尚未示教模型。</translation>
    </message>
    <message>
        <source>Teaching was completed successfully.</source>
        <translation>示教成功完成。</translation>
    </message>
    <message>
        <source>Changes have been made that require teaching. To teach the new model, click the &lt;b&gt;Teach&lt;/b&gt; button.</source>
        <translation>所做的更改需要重新示教。要示教新模型，请单击&lt;b&gt;示教&lt;/b&gt;按钮。</translation>
    </message>
    <message>
        <source>You have loaded an image but haven't marked any pixels.</source>
        <translation>已载入图像，但尚未标记任何像素。</translation>
    </message>
    <message>
        <source>Teaching canceled.</source>
        <translation>示教已取消。</translation>
    </message>
    <message>
        <source>Teaching failed.</source>
        <translation>示教失败。</translation>
    </message>
    <message>
        <source>The image and/or the markings are different from the model currently trained. To create a model with the current settings, click the &lt;b&gt;Teach&lt;/b&gt; button.</source>
        <translation>图像和/或标记与当前示教的模型不同。要使用当前设置创建模型，请单击&lt;b&gt;示教&lt;/b&gt;按钮。</translation>
    </message>
    <message>
        <source>Please grab a live image or read an image from disk first.</source>
        <translation>请先采集实时图像或从磁盘读取图像。</translation>
    </message>
    <message>
        <source>Please select a region first.</source>
        <translation>请先选择区域。</translation>
    </message>
    <message>
        <source>Could not open the image file %1</source>
        <translation>无法打开图像文件 %1</translation>
    </message>
    <message>
        <source>Open Image</source>
        <comment>file dialog title</comment>
        <translation>打开图像</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <comment>file dialog: supported extensions</comment>
        <translation>图像文件 (*.png *.jpg *.bmp)</translation>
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
        <translation>框架</translation>
    </message>
    <message>
        <source>How to Use the Measurements Basic Lumet</source>
        <translation>如何使用 Measurements Basic Lumet</translation>
    </message>
    <message>
        <source>1. Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image or click the &lt;b&gt;Open File&lt;/b&gt; button to load an existing image.&lt;br&gt;
2. ...&lt;br&gt;</source>
        <translation>1. 单击&lt;b&gt;单次拍摄&lt;/b&gt;按钮采集图像（配方必须正在运行），或单击&lt;b&gt;打开图像&lt;/b&gt;按钮打开现有图像。&lt;br&gt;
2. 将矩形放在要测量的边缘上。&lt;br&gt;
3. 根据需要调整检测设置。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Rectangle Settings</source>
        <translation>矩形设置</translation>
    </message>
    <message>
        <source>&lt;p&gt;The following settings allow the user to change the rectangle found in the model.&lt;/p&gt;</source>
        <translation>&lt;p&gt;调整矩形的位置、方向和大小。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Defines the row coordinate of the center of the rectangle. The value range (in pixels) depends on the size of the image.</source>
        <translation>矩形中心的行坐标。取值范围（以像素为单位）取决于图像的大小。</translation>
    </message>
    <message>
        <source>Defines the column coordinate of the center of the rectangle. The value range (in pixels) depends on the size of the image. </source>
        <translation>矩形中心的列坐标。取值范围（以像素为单位）取决于图像的大小。 </translation>
    </message>
    <message>
        <source>Angle between the horizontal axis (pointing to the right) and the major axis of the rectangle.</source>
        <translation>水平轴（指向右侧）与矩形长轴之间的夹角。</translation>
    </message>
    <message>
        <source>Defines the length of the major axis of the rectangle. The value range (in pixels) depends on the size of the image.</source>
        <translation>矩形长轴的长度。取值范围（以像素为单位）取决于图像的大小。</translation>
    </message>
    <message>
        <source>Defines the length of the minor axis of the rectangle. The value range (in pixels) depends on the size of the image.</source>
        <translation>矩形的宽度（短轴）。取值范围（以像素为单位）取决于图像的大小。</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Detection Settings</source>
        <translation>检测设置</translation>
    </message>
    <message>
        <source>&lt;p&gt;The following settings allow the user to change the detection settings.&lt;/p&gt;</source>
        <translation>&lt;p&gt;根据需要配置边缘检测。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>边缘跃变</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Apply Gaussian filtering to smooth the profile values.</source>
        <translation>应用高斯滤波平滑灰度值剖面。</translation>
    </message>
    <message>
        <source>Define a threshold to detect only the desired edges.</source>
        <translation>定义阈值，只检测具有一定强度的边缘。</translation>
    </message>
    <message>
        <source>Specify which edge transitions to detect.</source>
        <translation>指定要检测的边缘跃变。</translation>
    </message>
    <message>
        <source>Specify the edges that you want to select.</source>
        <translation>指定要选择的边缘。</translation>
    </message>
    <message>
        <source>GET_HELP</source>
        <translation>GET_HELP</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Measurements Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>测量 Basic</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Dark to light</source>
        <translation>由暗到亮</translation>
    </message>
    <message>
        <source>Light to dark</source>
        <translation>由亮到暗</translation>
    </message>
    <message>
        <source>First</source>
        <translation>第一个</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最后一个</translation>
    </message>
    <message>
        <source>Strongest</source>
        <translation>最强</translation>
    </message>
    <message numerus="yes">
        <source>Detected %n edges.</source>
        <translation>
            <numerusform>检测到 %n 个跃变。</numerusform>
        </translation>
    </message>
    <message>
        <source>Teaching failed.</source>
        <translation>测量失败。</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>没有图像</translation>
    </message>
    <message>
        <source>The length of the measurement rectangle is too small regarding the current smoothing.</source>
        <translation>测量矩形的长度对于当前的平滑值来说太小。</translation>
    </message>
    <message>
        <source>Open Image</source>
        <comment>file dialog title</comment>
        <translation>打开图像</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <comment>file dialog: supported extensions</comment>
        <translation>图像文件 (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Could not open the image file %1</source>
        <translation>无法打开图像文件 %1</translation>
    </message>
    <message>
        <source>The settings could not be applied.</source>
        <translation>无法应用这些设置。</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::QrCodeEditorBasic</name>
    <message>
        <source>QR Code Reader Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>QR 码读取器 Basic</translation>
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
        <translation>QR 码读取器 Pro</translation>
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
        <translation>框架</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Region Morphology</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>区域形态学</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>开运算</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>闭运算</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>腐蚀</translation>
    </message>
    <message>
        <source>Dilation</source>
        <translation>膨胀</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetRegionMorphology</translation>
    </message>
    <message>
        <source>Specify the radius of the circular region in pixels.</source>
        <translation>指定圆形区域的半径（像素）。</translation>
    </message>
    <message>
        <source>Specify the width of the rectangular region in pixels.</source>
        <translation>指定矩形区域的宽度（像素）。</translation>
    </message>
    <message>
        <source>Specify the height of the rectangular region in pixels. </source>
        <translation>指定矩形区域的高度（像素）。</translation>
    </message>
    <message>
        <source>Morphology Operations</source>
        <translation>形态学运算</translation>
    </message>
    <message>
        <source>Using the morphology operations, you can adjust the size and shape of a region.</source>
        <translation>使用形态学运算修改区域的大小和形状。</translation>
    </message>
    <message>
        <source>Mask Shape</source>
        <translation>掩模形状</translation>
    </message>
    <message>
        <source>You can specify the shape of the mask used for morphology operations.</source>
        <translation>指定形态学运算所用掩模的形状。</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Region Splitting</source>
        <translation>区域拆分</translation>
    </message>
    <message>
        <source>Specify whether you want to turn connected components of a region into separate regions.</source>
        <translation>指定是否将区域的连通分量拆分为单独的区域。</translation>
    </message>
    <message>
        <source>Split regions</source>
        <translation>拆分区域</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::RegionSelectionEditor</name>
    <message>
        <source>Frame</source>
        <translation>框架</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Region Selection</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>区域选择</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Square Millimeters</source>
        <translation>平方毫米</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetRegionSelection</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Specify the minimum and maximum area of the regions you want to select.</source>
        <translation>指定要选择的区域的最小和最大面积。</translation>
    </message>
    <message>
        <source>Enable filtering by area size.</source>
        <translation>启用按面积大小筛选。</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Select the unit for the area size.</source>
        <translation>选择面积大小的单位。</translation>
    </message>
    <message>
        <source>Minimum size of the region in pixels or meters.</source>
        <translation>区域的最小大小（像素或平方米）。</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Maximum size of the region in pixels or meters.</source>
        <translation>区域的最大大小（像素或平方米）。</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>The area has no upper limit.</source>
        <translation>面积没有上限。</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>无限制</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>圆度</translation>
    </message>
    <message>
        <source>Specify the minimum and maximum roundness of the regions you want to select.</source>
        <translation>指定要选择的区域的最小和最大圆度。</translation>
    </message>
    <message>
        <source>Enable filtering by roundness.</source>
        <translation>启用按圆度筛选。</translation>
    </message>
    <message>
        <source>Minimum roundness of the region.</source>
        <translation>区域的最小圆度。</translation>
    </message>
    <message>
        <source>Maximum roundness of the region.</source>
        <translation>区域的最大圆度。</translation>
    </message>
    <message>
        <source>Rectangularity</source>
        <translation>矩形度</translation>
    </message>
    <message>
        <source>Specify the minimum and maximum rectangularity of the regions you want to select.</source>
        <translation>指定要选择的区域的最小和最大矩形度。</translation>
    </message>
    <message>
        <source>Enable filtering by rectangularity.</source>
        <translation>启用按矩形度筛选。</translation>
    </message>
    <message>
        <source>Minimum rectangularity of the region.</source>
        <translation>区域的最小矩形度。</translation>
    </message>
    <message>
        <source>Maximum rectangularity of the region.</source>
        <translation>区域的最大矩形度。</translation>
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
        <translation>模板匹配 Basic</translation>
    </message>
    <message>
        <source>How to Use the Template Matching Basic Lumet</source>
        <comment>header of tool how</comment>
        <translation>如何使用 模板匹配 Basic Lumet</translation>
    </message>
    <message>
        <source>1. Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image (recipe must be running) or the &lt;b&gt;Open Image&lt;/b&gt; button to open an existing image.&lt;br&gt;2. Mark the contours of an object in the image to define a pattern matching model.&lt;br&gt;3. Click the &lt;b&gt;Teach&lt;/b&gt; button to teach the model. &lt;br&gt;4. If required, set the reference point manually.&lt;br&gt;5. Use the model on some test images and inspect the results in the pin data view.&lt;br&gt;6. If necessary, adjust the template settings to improve the results.</source>
        <comment>text of tool howto</comment>
        <translation>1. 单击&lt;b&gt;单次采集&lt;/b&gt;按钮采集图像（配方必须正在运行），或单击&lt;b&gt;打开图像&lt;/b&gt;按钮打开已有图像。&lt;br&gt;2. 在图像中标记物体的轮廓，以定义模板匹配模型。&lt;br&gt;3. 单击&lt;b&gt;示教&lt;/b&gt;按钮示教模型。&lt;br&gt;4. 如有需要，手动设置参考点。&lt;br&gt;5. 在一些测试图像上使用该模型，并在引脚数据视图中检查结果。&lt;br&gt;6. 如有必要，调整模型设置以改善结果。</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::ThresholdAbsoluteEditor</name>
    <message>
        <source>Frame</source>
        <translation>框架</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Absolute Thresholding Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>绝对阈值分割 Basic</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetAbsoluteThresholding</translation>
    </message>
    <message>
        <source>Absolute Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Pixels within a gray value range will be selected for the output region.</source>
        <translation>指定将图像分割为区域所用的灰度值范围。</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>下阈值</translation>
    </message>
    <message>
        <source>Minimum gray value to be included in the output region.</source>
        <translation>输出区域包含灰度值大于或等于此值的所有像素。</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>上阈值</translation>
    </message>
    <message>
        <source>Maximum gray value to be included in the output region.</source>
        <translation>输出区域包含灰度值小于或等于此值的所有像素。</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::ThresholdAutoEditor</name>
    <message>
        <source>Frame</source>
        <translation>框架</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Auto Thresholding Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>自动阈值分割 Basic</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>亮</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>暗</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetAutoThresholding</translation>
    </message>
    <message>
        <source>Auto Threshold</source>
        <translation>极性</translation>
    </message>
    <message>
        <source>Specify whether to output the dark or the light part of the image.</source>
        <translation>指定输出图像的暗部还是亮部。</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>极性</translation>
    </message>
    <message>
        <source>The polarity indicates whether dark or light pixels are included in the resulting region.</source>
        <translation>极性指示输出区域包含暗像素还是亮像素。</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::ThresholdRelativeEditor</name>
    <message>
        <source>Frame</source>
        <translation>框架</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Relative Thresholding Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>相对阈值分割 Basic</translation>
    </message>
    <message>
        <source>Lighter</source>
        <translation>更亮</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>更暗</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>相似</translation>
    </message>
    <message>
        <source>Darker or lighter</source>
        <translation>更暗或更亮</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetRelativeThresholding</translation>
    </message>
    <message>
        <source>Relative Threshold</source>
        <translation>如何使用相对阈值分割 Basic Lumet</translation>
    </message>
    <message>
        <source>1. Specify a Filter size for generating a low-pass filtered image as the reference image.&lt;br&gt;
2. Specify the Relative threshold to segment the input image relative to the reference image.&lt;br&gt;
3. Specify the Polarity to define which pixels to include in the resulting region.</source>
        <translation>1. 指定滤波器大小，用于生成作为参考图像的低通滤波图像。&lt;br&gt;
2. 指定相对于参考图像的阈值，用于确定输出区域包含的像素。&lt;br&gt;
3. 指定极性，以定义输出区域包含哪些像素。</translation>
    </message>
    <message>
        <source>Filter Size</source>
        <translation>滤波器大小</translation>
    </message>
    <message>
        <source>Minimum gray value to be included in the output region.</source>
        <translation>输入图像使用此处指定大小的方形均值滤波器进行滤波。</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>相对阈值</translation>
    </message>
    <message>
        <source>Maximum gray value to be included in the output region.</source>
        <translation>指定相对于参考图像的阈值，用于确定输出区域包含的像素。</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>极性</translation>
    </message>
    <message>
        <source>Dark: Pixels with gray values below or equal the threshold (relative image  – threshold) are included. 

Light: Pixels with gray values above or equal (relative image  – threshold) are segmented. 

Similar: Pixels with gray values in the range of (relative image  – threshold) to (relative image  + threshold) are included. 

Different: Pixels with gray values below or equal (relative image  – threshold) or above or equal (relative image  + threshold) are included. </source>
        <translation>极性指示输出区域包含哪些相对于参考图像的像素。</translation>
    </message>
</context>
<context>
    <name>Vantix::DataProcessingGui::Core::HelpLink</name>
    <message>
        <source>Copy Link Location</source>
        <translation>复制链接地址</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::ToolCall</name>
    <message>
        <source>The tool reported an error:
%1</source>
        <translation>工具报告了一个错误：
%1</translation>
    </message>
    <message>
        <source>The tool reported an unknown error.</source>
        <translation>工具报告了一个未知错误。</translation>
    </message>
    <message numerus="yes">
        <source>The tool failed %n more time(s) since.</source>
        <translation>
            <numerusform>工具此后又失败了 %n 次。</numerusform>
        </translation>
    </message>
</context>
</TS>
