<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>ImageOverlayEditor</name>
    <message>
        <source>Single Shot</source>
        <comment>tooltip for tool button</comment>
        <translation>シングルショット</translation>
    </message>
    <message>
        <source>Select Image</source>
        <comment>tooltip for tool button</comment>
        <translation>画像を開く</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <comment>tooltip for tool button</comment>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <comment>tooltip for tool button</comment>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <comment>tooltip for tool button</comment>
        <translation>100% 表示</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <comment>tooltip for tool button</comment>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>Small Pen</source>
        <comment>tooltip for tool button</comment>
        <translation>小さいペン</translation>
    </message>
    <message>
        <source>Medium Pen</source>
        <comment>tooltip for tool button</comment>
        <translation>中くらいのペン</translation>
    </message>
    <message>
        <source>Large Pen</source>
        <comment>tooltip for tool button</comment>
        <translation>大きいペン</translation>
    </message>
    <message>
        <source>Erase</source>
        <comment>tooltip for tool button</comment>
        <translation>消去</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>tooltip for tool button</comment>
        <translation>削除</translation>
    </message>
    <message>
        <source>View and modify reference point</source>
        <comment>tooltip for tool button</comment>
        <translation>基準点を表示</translation>
    </message>
    <message>
        <source>Set reference point manually</source>
        <comment>tooltip for tool button</comment>
        <translation>基準点を手動で設定</translation>
    </message>
    <message>
        <source>Teach</source>
        <comment>tooltip for tool button</comment>
        <translation>ティーチ</translation>
    </message>
</context>
<context>
    <name>ImageOverlayWidget</name>
    <message>
        <source>Zoom %1%</source>
        <comment>text shown as image overlay after a zoom operation</comment>
        <translation>ズーム %1%</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::BarcodeEditorBasic</name>
    <message>
        <source>Barcode Reader Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>バーコードリーダー Basic</translation>
    </message>
    <message>
        <source>Barcode Types</source>
        <translation>バーコードタイプグループ</translation>
    </message>
    <message>
        <source>Select the barcode type you want to look for. Most types include several subtypes, e.g., EAN covers EAN-8 and EAN-13. You can only detect one barcode type at the time. </source>
        <translation>検索するバーコードタイプグループを選択してください。ほとんどのグループには複数のバーコードタイプが含まれます（例: EAN には EAN-8 と EAN-13 が含まれます）。1 枚の画像で最大 2 個のバーコードを検出できます。</translation>
    </message>
    <message>
        <source>Select barcode type</source>
        <translation>バーコードタイプグループを選択</translation>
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
        <translation>バーコード数</translation>
    </message>
    <message>
        <source>Specify how many barcodes you want to detect in an image.</source>
        <translation>1 枚の画像で検出するバーコードの最大数を指定してください。</translation>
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
        <translation>バーコード検出のタイムアウトを指定してください。</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <source>Range: 0.02-2 seconds</source>
        <translation>範囲: 0.02..2 秒</translation>
    </message>
    <message>
        <source>No timeout</source>
        <translation>タイムアウトなし</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>バーコードリーダー Pro</translation>
    </message>
    <message>
        <source>Barcode Types</source>
        <translation>バーコードタイプ</translation>
    </message>
    <message>
        <source>Select the barcode type you want to look for.</source>
        <translation>検索するバーコードタイプを選択してください。</translation>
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
        <translation>EAN-13 アドオン 2</translation>
    </message>
    <message>
        <source>EAN-13 Add-On 5</source>
        <translation>EAN-13 アドオン 5</translation>
    </message>
    <message>
        <source>EAN-8</source>
        <translation>EAN-8</translation>
    </message>
    <message>
        <source>EAN-8 Add-On 2</source>
        <translation>EAN-8 アドオン 2</translation>
    </message>
    <message>
        <source>EAN-8 Add-On 5</source>
        <translation>EAN-8 アドオン 5</translation>
    </message>
    <message>
        <source>UPC-A</source>
        <translation>UPC-A</translation>
    </message>
    <message>
        <source>UPC-A Add-On 2</source>
        <translation>UPC-A アドオン 2</translation>
    </message>
    <message>
        <source>UPC-A Add-On 5</source>
        <translation>UPC-A アドオン 5</translation>
    </message>
    <message>
        <source>UPC-E</source>
        <translation>UPC-E</translation>
    </message>
    <message>
        <source>UPC-E Add-On 2</source>
        <translation>UPC-E アドオン 2</translation>
    </message>
    <message>
        <source>UPC-E Add-On 5</source>
        <translation>UPC-E アドオン 5</translation>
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
        <translation>2/5 インダストリアル</translation>
    </message>
    <message>
        <source>2/5 Interleaved</source>
        <translation>2/5 インターリーブ</translation>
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
        <translation>&lt;p&gt;MSI や PharmaCode は誤検出を増やす可能性があるため、これらのバーコードタイプを検出する場合にのみ選択してください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Reset to preset</source>
        <translation>デフォルトに戻す</translation>
    </message>
    <message>
        <source>Includes all barcode types, beside PharmaCode and MSI</source>
        <translation>MSI と PharmaCode 以外のすべてのバーコードタイプを選択します。</translation>
    </message>
    <message>
        <source>Number of Barcodes</source>
        <translation>バーコード数</translation>
    </message>
    <message>
        <source>Specify how many codes you want to detect in an image.</source>
        <translation>1 枚の画像で検出するバーコードの数を指定してください。</translation>
    </message>
    <message>
        <source>Set specific number</source>
        <translation>バーコードの最大数</translation>
    </message>
    <message>
        <source>The maximum number of codes  to be decoded can be set manually.</source>
        <translation>検出するバーコードの最大数を指定します。</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>The maximum number of codes  to be decoded is unlimited.</source>
        <translation>検出するバーコードの数は無制限です。</translation>
    </message>
    <message>
        <source>Specify a timeout for barcode detection.</source>
        <translation>バーコード検出のタイムアウトを指定してください。</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <source>Range: 0.02-2 seconds</source>
        <translation>範囲: 0.02..2 秒</translation>
    </message>
    <message>
        <source>No timeout</source>
        <translation>タイムアウトなし</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>At least one barcode type has to be selected.</source>
        <comment>tooltip if OK button is disabled</comment>
        <translation>バーコードタイプを 1 つ以上選択する必要があります。</translation>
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
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Step 1: Preparation</source>
        <translation>ステップ 1：準備</translation>
    </message>
    <message>
        <source>1. Choose a calibration plate that matches the size of your camera’s field of view. The size of the calibration plate is part of the file name.&lt;br&gt;
2. Print the plate if you don’t already have a printout of it.</source>
        <translation>1. カメラの視野のサイズに合ったキャリブレーションプレートを選択します。キャリブレーションプレートのサイズはファイル名に含まれています。&lt;br&gt;
2. プレートの印刷物がまだない場合は印刷します。</translation>
    </message>
    <message>
        <source>Calibration Plate:</source>
        <translation>キャリブレーションプレート：</translation>
    </message>
    <message>
        <source>Print calibration plate</source>
        <translation>キャリブレーションプレートを印刷</translation>
    </message>
    <message>
        <source>Performing Camera and Machine Calibration</source>
        <translation>カメラとマシンのキャリブレーションの実行</translation>
    </message>
    <message>
        <source>Camera and machine calibration are complex processes. Corvane strongly recommends reading the Calibration Lumet topic in the Corvane Product Documentation before you start.</source>
        <translation>カメラとマシンのキャリブレーションは複雑な処理です。開始する前に、Corvane 製品ドキュメントの &lt;b&gt;Calibration Lumet&lt;/b&gt; のトピックをお読みになることを強くお勧めします。&lt;b&gt;ヘルプ&lt;/b&gt; をクリックするとドキュメントが開きます。</translation>
    </message>
    <message>
        <source>Step 2: Camera Calibration</source>
        <translation>ステップ 2：カメラキャリブレーション</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image or click the &lt;b&gt;Open File&lt;/b&gt; button to load an existing image. </source>
        <translation>&lt;b&gt;シングルショット&lt;/b&gt; ボタンをクリックして画像を取り込むか（レシピが実行中である必要があります）、&lt;b&gt;画像を開く&lt;/b&gt; ボタンをクリックして既存の画像を開きます。</translation>
    </message>
    <message>
        <source>Calibration results</source>
        <translation>キャリブレーション結果</translation>
    </message>
    <message>
        <source>Step 3: Machine Calibration</source>
        <translation>ステップ 3：マシンキャリブレーション</translation>
    </message>
    <message>
        <source>1. Generate and print two Aztec codes that define their positions in machine coordinates given in millimeters. They are both aligned to either the x or the y axis.
&lt;br&gt;&lt;b&gt;Example:&lt;/b&gt; The first Aztec code has the coordinates (0; 0) to define the origin of the coordinate system. The second code has the coordinates  (100; 0) that specify its position on the x axis 100 mm away from the first code.  
&lt;br&gt;
2. Place the two Aztec codes at their respective positions. They have to be in the field of view of the camera.&lt;br&gt;
3. Start the image acquisition and proceed to the machine calibration step. </source>
        <translation>1. マシン座標（ミリメートル単位）で位置を定義する 2 つの Aztec コードを生成して印刷します。どちらも x 軸または y 軸に沿って配置します。
&lt;br&gt;&lt;b&gt;例：&lt;/b&gt;1 つ目の Aztec コードに座標系の原点を (0 0) としてエンコードします。2 つ目の Aztec コードに x 軸上の 2 つ目の位置（例：1 つ目のコードから 50 mm）を (50 0) としてエンコードします。
&lt;br&gt;
2. 2 つの Aztec コードをそれぞれの位置に配置します。両方ともカメラの視野内にある必要があります。&lt;br&gt;
3. 画像の取り込みを開始し、必要に応じてマシンキャリブレーションのステップに進みます。</translation>
    </message>
    <message>
        <source>Marker Coordinates</source>
        <translation>マーカー座標</translation>
    </message>
    <message>
        <source>Set image and world coordinates to Aztec code values.</source>
        <translation>画像座標とワールド座標を Aztec コードの値に設定します。</translation>
    </message>
    <message>
        <source>Use Aztec code coordinates</source>
        <translation>Aztec コードの座標を使用</translation>
    </message>
    <message>
        <source>World Coordinates</source>
        <translation>ワールド座標</translation>
    </message>
    <message>
        <source>Image Coordinates</source>
        <translation>画像座標</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>Enter the world coordinates for your markers manually (in millimeters).</source>
        <translation>マーカーのワールド座標を手動で入力します（ミリメートル単位）。</translation>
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
        <translation>行：</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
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
        <translation>デフォルトでは、z 軸はカメラの方向を向きます。このオプションを選択すると、z 軸はカメラから離れる方向を向きます。x 軸と y 軸の向きも変わります。</translation>
    </message>
    <message>
        <source>Invert Axes</source>
        <translation>軸を反転</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Calibration Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>キャリブレーション Basic</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as 'translation' here</comment>
        <translation>vantixLumetCalibration</translation>
    </message>
    <message>
        <source>Grab image</source>
        <comment>tooltip for tool button</comment>
        <translation>シングルショット</translation>
    </message>
    <message>
        <source>Zoom</source>
        <comment>tooltip for tool button</comment>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Toggle Machine Calibration</source>
        <comment>should not be visible to the user</comment>
        <translation>マシンキャリブレーションの切り替え</translation>
    </message>
    <message>
        <source>Disable machine calibration</source>
        <comment>tooltip for tool button</comment>
        <translation>マシンキャリブレーションを無効にする</translation>
    </message>
    <message>
        <source>Enable machine calibration</source>
        <comment>tooltip for tool button</comment>
        <translation>マシンキャリブレーションを有効にする</translation>
    </message>
    <message>
        <source>Select plate</source>
        <translation>キャリブレーションプレートを選択</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>built-in vcal files in combo box shown with value (%1) and unit (%2), e.g. 400 mm</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Select custom file...</source>
        <comment>last entry in 'Select plate' combo box</comment>
        <translation>カスタムプレートを選択...</translation>
    </message>
    <message>
        <source>You have selected a different calibration plate than the one used previously. If you proceed, the camera will be recalibrated using the current calibration plate. Do you want to proceed and recalibrate the camera?</source>
        <translation>以前とは異なるキャリブレーションプレートが選択されています。続行すると、現在のキャリブレーションプレートを使用してカメラが再キャリブレーションされます。続行してカメラを再キャリブレーションしますか？</translation>
    </message>
    <message>
        <source>Open custom vantix camera calibration file</source>
        <comment>file dialog title</comment>
        <translation>カスタム vantix キャリブレーションプレートを開く</translation>
    </message>
    <message>
        <source>vantix calibration files (*.vcal)</source>
        <comment>file dialog: support extensions</comment>
        <translation>vantix キャリブレーションファイル (*.vcal)</translation>
    </message>
    <message>
        <source>Printing isn't possible because the corresponding PDF file wasn't found.</source>
        <comment>one alterative tooltip for print plate button</comment>
        <translation>対応する PDF ファイルが見つからないため、印刷できません。</translation>
    </message>
    <message>
        <source>Print calibration plate
File: %1</source>
        <comment>one alterative tooltip for print plate button</comment>
        <translation>キャリブレーションプレートを印刷
ファイル：%1</translation>
    </message>
    <message>
        <source>An unknown error occured during teaching.</source>
        <translation>ティーチング中に不明なエラーが発生しました。</translation>
    </message>
    <message>
        <source>Open Image</source>
        <comment>file dialog title</comment>
        <translation>画像を開く</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <comment>file dialog: supported extensions</comment>
        <translation>画像ファイル (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Could not open the image file %1</source>
        <translation>画像ファイルを開けませんでした：%1</translation>
    </message>
    <message>
        <source>Criterion</source>
        <comment>calibration results table header</comment>
        <translation>基準</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>calibration results table header</comment>
        <translation>結果</translation>
    </message>
    <message>
        <source>Result</source>
        <comment>calibration results table header</comment>
        <translation>品質評価</translation>
    </message>
    <message>
        <source>The calibration plate file %1 cannot be read.</source>
        <comment>message box; %1 is the file</comment>
        <translation>キャリブレーションプレートファイル %1 を読み取れません。</translation>
    </message>
    <message>
        <source>This user has no data folder.</source>
        <comment>reason why a calibration plate cannot be copied</comment>
        <translation>このユーザーにはデータフォルダーがありません。</translation>
    </message>
    <message>
        <source>The folder cannot be made: %1.</source>
        <comment>reason why a calibration plate cannot be copied; %1 is the system's error text</comment>
        <translation>フォルダーを作成できません：%1。</translation>
    </message>
    <message>
        <source>The folder belongs to another user.</source>
        <comment>reason why a calibration plate cannot be copied</comment>
        <translation>このフォルダーは別のユーザーのものです。</translation>
    </message>
    <message>
        <source>Other users may change the folder.</source>
        <comment>reason why a calibration plate cannot be copied</comment>
        <translation>他のユーザーがこのフォルダーを変更できます。</translation>
    </message>
    <message>
        <source>The folder is a symbolic link.</source>
        <comment>reason why a calibration plate cannot be copied</comment>
        <translation>このフォルダーはシンボリックリンクです。</translation>
    </message>
    <message>
        <source>A folder named %1 is in the way of the copy.</source>
        <comment>reason why a calibration plate cannot be copied; %1 is the file name</comment>
        <translation>%1 という名前のフォルダーがコピーの場所をふさいでいます。</translation>
    </message>
    <message>
        <source>The copy cannot be written: %1.</source>
        <comment>reason why a calibration plate cannot be copied; %1 is the system's error text</comment>
        <translation>コピーを書き込めません：%1。</translation>
    </message>
    <message>
        <source>The copy on disk differs from the plate file.</source>
        <comment>reason why a calibration plate cannot be copied</comment>
        <translation>ディスク上のコピーがプレートファイルと一致しません。</translation>
    </message>
    <message>
        <source>The calibration plate %1 could not be copied into the folder %2.&lt;br&gt;%3</source>
        <comment>message box; %1 is the plate's file name, %2 the folder, %3 the reason</comment>
        <translation>キャリブレーションプレート %1 をフォルダー %2 にコピーできませんでした。&lt;br&gt;%3</translation>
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
        <translation>カラー分類器 Basic</translation>
    </message>
    <message>
        <source>How To Use the Color Classifier Basic Lumet</source>
        <translation>カラー分類器 Basic Lumet の使い方</translation>
    </message>
    <message>
        <source>1. Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image or the &lt;b&gt;Open Folder&lt;/b&gt; button to load an image.&lt;br&gt;
2. Use one of the pens to mark the desired pixels.&lt;br&gt;
3. Click &lt;b&gt;Teach&lt;/b&gt; to create a model.</source>
        <translation>1. &lt;b&gt;シングルショット&lt;/b&gt;ボタンをクリックして画像を取得するか、&lt;b&gt;画像を開く&lt;/b&gt;ボタンをクリックして画像を読み込みます。&lt;br&gt;
2. いずれかのペンで目的のピクセルをマークします。&lt;br&gt;
3. &lt;b&gt;ティーチ&lt;/b&gt;をクリックしてモデルを作成します。</translation>
    </message>
    <message>
        <source>Model Sensitivity</source>
        <translation>モデルの感度</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>感度</translation>
    </message>
    <message>
        <source>Invert result region</source>
        <translation>結果領域を反転</translation>
    </message>
    <message>
        <source>&lt;p&gt;If checked, the inverse of the result region is returned after classification.&lt;/p&gt;</source>
        <translation>&lt;p&gt;オンにすると、分類後に結果領域の反転が返されます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Specify how closely the pixels have to match the model. The probability that a pixel is recognized as a matching color increases with higher sensitivity values. This setting is not part of the model and can be changed anytime.</source>
        <translation>ピクセルがモデルにどの程度一致する必要があるかを指定します。感度の値が高いほど、ピクセルが一致する色として認識される可能性が高くなります。この設定はモデルの一部ではなく、いつでも変更できます。</translation>
    </message>
    <message>
        <source>No model has been taught yet.</source>
        <translation>モデルはまだティーチされていません。</translation>
    </message>
    <message>
        <source>Teaching was completed successfully.</source>
        <translation>ティーチが正常に完了しました。</translation>
    </message>
    <message>
        <source>Changes have been made that require teaching. To teach the new model, click the &lt;b&gt;Teach&lt;/b&gt; button.</source>
        <translation>ティーチが必要な変更が加えられました。新しいモデルをティーチするには、&lt;b&gt;ティーチ&lt;/b&gt;ボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>You have loaded an image but haven&apos;t marked any pixels.</source>
        <translation>画像を読み込みましたが、ピクセルがマークされていません。</translation>
    </message>
    <message>
        <source>Teaching canceled.</source>
        <translation>ティーチがキャンセルされました。</translation>
    </message>
    <message>
        <source>Teaching failed. Reason: %1</source>
        <translation>ティーチに失敗しました。理由: %1</translation>
    </message>
    <message>
        <source>Teaching failed.</source>
        <translation>ティーチに失敗しました。</translation>
    </message>
    <message>
        <source>The image and/or the markings are different from the model currently trained. To create a model with the current settings, click the &lt;b&gt;Teach&lt;/b&gt; button.</source>
        <translation>画像またはマーキングが現在ティーチされているモデルと異なります。現在の設定でモデルを作成するには、&lt;b&gt;ティーチ&lt;/b&gt;ボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>The teaching hasn’t been completed. If you close the Color Classifier Lumet now, no model will be created and all changes will be lost. Do you really want to close the Color Classifier Lumet?</source>
        <translation>ティーチが完了していません。今カラー分類器 Lumet を閉じると、モデルは作成されず、すべての変更が失われます。カラー分類器 Lumet を閉じてもよろしいですか？</translation>
    </message>
    <message>
        <source>Be aware that the current image will be discarded if you add a new image. Do you really want to add a new image?</source>
        <translation>新しい画像を追加すると、現在の画像は破棄されます。新しい画像を追加してもよろしいですか？</translation>
    </message>
    <message>
        <source>Open Image</source>
        <comment>file dialog title</comment>
        <translation>画像を開く</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <comment>file dialog: supported extensions</comment>
        <translation>画像ファイル (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Could not open the image file %1</source>
        <translation>画像ファイル %1 を開けませんでした</translation>
    </message>
    <message>
        <source>Please grab a live image or read an image from disk first.</source>
        <translation>先にライブ画像を取得するか、ディスクから画像を読み込んでください。</translation>
    </message>
    <message>
        <source>Please select a region first.</source>
        <translation>先に領域を選択してください。</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::DataCodeEditorBasic</name>
    <message>
        <source>Number of %1 codes</source>
        <translation>%1 コード数</translation>
    </message>
    <message>
        <source>Specify a timeout for %1 code detection.</source>
        <translation>%1 コード検出のタイムアウトを指定してください。</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <source>Range: 0.02-2 seconds</source>
        <translation>範囲: 0.02..2 秒</translation>
    </message>
    <message>
        <source>No timeout</source>
        <translation>タイムアウトなし</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Specify how many %1 codes you want to detect in an image.</source>
        <translation>1 枚の画像で検出する %1 コードの最大数を指定してください。</translation>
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
        <translation>%1 コード数</translation>
    </message>
    <message>
        <source>Specify a timeout for %1 code detection.</source>
        <translation>%1 コード検出のタイムアウトを指定してください。</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <source>Range: 0.02-2 seconds</source>
        <translation>範囲: 0.02..2 秒</translation>
    </message>
    <message>
        <source>No timeout</source>
        <translation>タイムアウトなし</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Specify the maximum number of %1 codes to detect in an image.</source>
        <translation>1 枚の画像で検出する %1 コードの数を指定してください。</translation>
    </message>
    <message>
        <source>Set number of %1 which are detected at most</source>
        <translation>%1 コードの最大数</translation>
    </message>
    <message>
        <source>The maximum number of codes  to be decoded can be set manually.</source>
        <translation>検出するコードの最大数を指定します。</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>The maximum number of codes  to be decoded is unlimited.</source>
        <translation>検出するコードの数は無制限です。</translation>
    </message>
    <message>
        <source>Enhance Recognition</source>
        <translation>拡張検出</translation>
    </message>
    <message>
        <source>Choose for get better decoding results. This may slow down the recognition speed.</source>
        <translation>拡張検出では、欠けたコードや変形したコードも検出できます。検出処理が遅くなる場合があります。</translation>
    </message>
    <message>
        <source>Use enhance recognition</source>
        <translation>拡張検出を使用</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>極性</translation>
    </message>
    <message>
        <source>Select polarity option according to your needs.</source>
        <translation>検出するコードの極性を指定してください。</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>任意</translation>
    </message>
    <message>
        <source>Dark on Light</source>
        <translation>明るい背景に暗いコード</translation>
    </message>
    <message>
        <source>Light on Dark</source>
        <translation>暗い背景に明るいコード</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::DataMatrixCodeEditorBasic</name>
    <message>
        <source>Data Matrix Code Reader Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>Data Matrix コードリーダー Basic</translation>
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
        <translation>Data Matrix コードリーダー Pro</translation>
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
        <translation>フレーム</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Region Feature Extraction</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>領域特徴抽出</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetRegionFeatureExtraction</translation>
    </message>
    <message>
        <source>These settings cannot be modified while the graph is running.</source>
        <comment>this is the tooltip used while the checkboxes are disabled</comment>
        <translation>レシピの実行中はこれらの設定を変更できません。</translation>
    </message>
    <message>
        <source>Region Features</source>
        <translation>領域の特徴</translation>
    </message>
    <message>
        <source>Select the features that you want to extract from the current region.</source>
        <translation>現在の領域から抽出する特徴を選択してください。</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>The size of the region in pixels.</source>
        <translation>領域のサイズ（ピクセル単位）。</translation>
    </message>
    <message>
        <source>Center of Gravity</source>
        <translation>重心</translation>
    </message>
    <message>
        <source>The pixel at the center of gravity of the region.</source>
        <translation>領域の重心にあるピクセル。</translation>
    </message>
    <message>
        <source>Axis-aligned bounding box</source>
        <translation>軸平行外接矩形</translation>
    </message>
    <message>
        <source>The smallest possible axis-aligned box around the region.</source>
        <translation>領域を囲む最小の軸平行な矩形。</translation>
    </message>
    <message>
        <source>Oriented bounding box</source>
        <translation>回転外接矩形</translation>
    </message>
    <message>
        <source>The smallest possible non-axis-aligned box around the region.</source>
        <translation>領域を囲む最小の回転した矩形。</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>真円度</translation>
    </message>
    <message>
        <source>The roundness of the region as value between 0.0 and 1.0.</source>
        <translation>領域の真円度（0.0～1.0 の値）。</translation>
    </message>
    <message>
        <source>Rectangularity</source>
        <translation>矩形度</translation>
    </message>
    <message>
        <source>The rectangularity of the region as value between 0.0 and 1.0.</source>
        <translation>領域の矩形度（0.0～1.0 の値）。</translation>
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
        <translation>幾何パターンマッチング Basic</translation>
    </message>
    <message>
        <source>How to Use the Geometric Pattern Matching Basic Lumet</source>
        <comment>header of tool how</comment>
        <translation>幾何パターンマッチング Basic Lumet の使い方</translation>
    </message>
    <message>
        <source>1. Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image (recipe must be running) or the &lt;b&gt;Open Image&lt;/b&gt; button to open an existing image.&lt;br&gt;2. Mark the contours of an object in the image to define a pattern matching model.&lt;br&gt;3. Click the &lt;b&gt;Teach&lt;/b&gt; button to teach the model. &lt;br&gt;4. If required, set the reference point manually.&lt;br&gt;5. Use the model on some test images and inspect the results in the pin data view.&lt;br&gt;6. If necessary, adjust the template settings to improve the results.</source>
        <comment>text of tool howto</comment>
        <translation>1. &lt;b&gt;単一ショット&lt;/b&gt;ボタンをクリックして画像を取得するか（レシピの実行中のみ）、&lt;b&gt;画像を開く&lt;/b&gt;ボタンをクリックして既存の画像を開きます。&lt;br&gt;2. 画像内で物体の輪郭をマークして、パターンマッチングモデルを定義します。&lt;br&gt;3. &lt;b&gt;ティーチ&lt;/b&gt;ボタンをクリックしてモデルをティーチします。&lt;br&gt;4. 必要に応じて、参照点を手動で設定します。&lt;br&gt;5. いくつかのテスト画像でモデルを使い、ピンデータビューで結果を確認します。&lt;br&gt;6. 必要に応じて、モデル設定を調整して結果を改善します。</translation>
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
        <translation>幾何パターンマッチング Pro</translation>
    </message>
    <message>
        <source>How to Use the Geometric Pattern Matching Pro Lumet</source>
        <comment>header of tool how</comment>
        <translation>幾何パターンマッチング Pro Lumet の使い方</translation>
    </message>
    <message>
        <source>1. Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image (recipe must be running) or the &lt;b&gt;Open Image&lt;/b&gt; button to open an existing image.&lt;br&gt;2. Mark the contours of an object in the image to define a pattern matching model.&lt;br&gt;3. Click the &lt;b&gt;Teach&lt;/b&gt; button to teach the model. &lt;br&gt;4. If required, set the reference point manually.&lt;br&gt;5. Use the model on some test images and inspect the results in the pin data view.&lt;br&gt;6. If necessary, adjust the template settings to improve the results.</source>
        <comment>text of tool howto</comment>
        <translation>1. &lt;b&gt;単一ショット&lt;/b&gt;ボタンをクリックして画像を取得するか（レシピの実行中のみ）、&lt;b&gt;画像を開く&lt;/b&gt;ボタンをクリックして既存の画像を開きます。&lt;br&gt;2. 画像内で物体の輪郭をマークして、パターンマッチングモデルを定義します。&lt;br&gt;3. &lt;b&gt;ティーチ&lt;/b&gt;ボタンをクリックしてモデルをティーチします。&lt;br&gt;4. 必要に応じて、参照点を手動で設定します。&lt;br&gt;5. いくつかのテスト画像でモデルを使い、ピンデータビューで結果を確認します。&lt;br&gt;6. 必要に応じて、モデル設定を調整して結果を改善します。</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::MatchingEditorBase</name>
    <message>
        <source>Edge visualization</source>
        <translation>エッジの表示</translation>
    </message>
    <message>
        <source>Model Settings</source>
        <translation>モデル設定</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Using the contrast setting you can adjust which edges will constitute the model: a high contrast selects only strong edges whereas a low contrast also takes the weak edges.&lt;br/&gt;Different colors are available for visualizing the edges found in the template image. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;コントラストの設定で、モデルを構成するエッジを調整できます。コントラストを高くすると強いエッジだけが、低くすると弱いエッジも選ばれます。&lt;br/&gt;テンプレート画像で見つかったエッジは、さまざまな色で表示できます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Contrast refers to the difference in gray values at the edges of the object.</source>
        <translation>コントラストとは、物体のエッジにおける濃淡値の差です。</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use &lt;b&gt;Auto&lt;/b&gt; to automatically estimate a suitable contrast for the current template image.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;自動&lt;/b&gt;を使うと、現在のテンプレート画像に適したコントラストが自動的に推定されます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The scaling options define the tolerance in size between the model and the objects located in the search images.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;スケーリング：&lt;/b&gt;モデルと検索画像内で見つかる物体とのサイズの許容差を指定します。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin: 0 6 0 8;"&gt;&lt;span style=" font-size:12pt; font-weight:600;"&gt;Scaling explained&lt;/span&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;&lt;b&gt;No scaling:&lt;/b&gt; The objects located in the search images must have the same size as the model.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="52"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;&lt;b&gt;Isotrop scaling:&lt;/b&gt; The size of the model is scaled uniformly in all directions to locate objects in the search images.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="52"&gt;&lt;img src=":/matching/resource/icons/tooltipimagelarge_blue_32.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;&lt;b&gt;Anisotrop scaling:&lt;/b&gt; The size of the model is scaled by varying degrees in all directions to locate objects in the search images.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="52"&gt;&lt;img src=":/matching/resource/icons/tooltipimageovalh_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="52"&gt;&lt;img src=":/matching/resource/icons/tooltipimageovalw_blue_32.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin: 0 6 0 8;"&gt;&lt;span style=" font-size:12pt; font-weight:600;"&gt;スケーリングの説明&lt;/span&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;&lt;b&gt;スケーリングなし：&lt;/b&gt;検索画像内の物体は、モデルと同じサイズでなければ見つかりません。&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="52"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;&lt;b&gt;等方スケーリング：&lt;/b&gt;モデルのサイズをすべての方向に均等に拡大縮小して、検索画像内の物体を探します。&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="52"&gt;&lt;img src=":/matching/resource/icons/tooltipimagelarge_blue_32.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;&lt;b&gt;異方スケーリング：&lt;/b&gt;モデルのサイズを方向ごとに異なる比率で拡大縮小して、検索画像内の物体を探します。&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="52"&gt;&lt;img src=":/matching/resource/icons/tooltipimageovalh_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="52"&gt;&lt;img src=":/matching/resource/icons/tooltipimageovalw_blue_32.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Min. vertical</source>
        <translation>最小 垂直</translation>
    </message>
    <message>
        <source>Min. horizontal</source>
        <translation>最小 水平</translation>
    </message>
    <message>
        <source>Max. vertical</source>
        <translation>最大 垂直</translation>
    </message>
    <message>
        <source>Max. horizontal</source>
        <translation>最大 水平</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum relative scaling factor in vertical direction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;垂直方向の最小相対スケール係数。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum relative scaling factor in horizontal direction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;水平方向の最小相対スケール係数。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum relative scaling factor in vertical direction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;垂直方向の最大相対スケール係数。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum relative scaling factor in horizontal direction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;水平方向の最大相対スケール係数。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Horizontal and vertical scaling are tied together to ensure uniform scaling.&lt;/p&gt;</source>
        <translation>&lt;p&gt;均等なスケーリングになるよう、水平と垂直のスケーリングは連動しています。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify the polarity of the edges in the image.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;極性：&lt;/b&gt;パターンのエッジがモデルのエッジと同じ極性でなければならないかを指定します。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin: 0 6 0 8;"&gt;&lt;span style=" font-size:12pt; font-weight:600;"&gt;Polarity explained&lt;/span&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;Same polarity as template.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;Same polarity as template or globally inverted.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_inverted.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;Ignore contrast of individual edges.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_inverted.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_gradient.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin: 0 6 0 8;"&gt;&lt;span style=" font-size:12pt; font-weight:600;"&gt;極性の説明&lt;/span&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;モデルとパターンの極性が同じです。&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;モデルとパターンの極性が同じか反転しています。&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_inverted.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;極性は無視されます。どの極性のエッジも検出されます。&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_inverted.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_gradient.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search Angle: Specify the orientation relative to the template image.</source>
        <translation>&lt;b&gt;検出角度：&lt;/b&gt;パターンがモデルからどれだけ回転しても検出されるかを角度で指定します。</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>目標</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>許容差</translation>
    </message>
    <message>
        <source>&lt;p&gt;Accepted search angle relative to the template image in degrees.&lt;/p&gt;</source>
        <translation>&lt;p&gt;パターンがモデルから回転してよい角度（度）。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Accepted search angle tolerance relative to the template image in degrees.&lt;/p&gt;</source>
        <translation>&lt;p&gt;目標角度の許容差（度）。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Execution Settings</source>
        <translation>実行設定</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify the maximum number of matching patterns to be found, a minimum score for an object to be considered a matching pattern, and a timeout after which execution is stopped. These options are available after clicking the &lt;span style=" font-weight:600;"&gt;Teach &lt;/span&gt;button.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;検出するマッチの最大数、物体をマッチとみなす最小スコア、実行を停止するタイムアウトを指定します。これらのオプションは&lt;span style=" font-weight:600;"&gt;ティーチ&lt;/span&gt;ボタンをクリックした後に使用できます。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>マッチ数</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum number of matching patterns to be found.&lt;/p&gt;</source>
        <translation>&lt;p&gt;検出するマッチの最大数。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Search for unlimited number of matches.&lt;/p&gt;</source>
        <translation>&lt;p&gt;マッチを無制限に検索します。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>スコア</translation>
    </message>
    <message>
        <source>&lt;p&gt;Measure of similarity between the model and the object located in the seatch images in a range from 0.0 to 1.0.&lt;/p&gt;</source>
        <translation>&lt;p&gt;モデルと検索画像内で見つかった物体との類似度（0.0～1.0）。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <source>&lt;p&gt;Period of time in seconds after which execution of the Lumet is stopped.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lumet の実行を停止するまでの時間（秒）。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;No timeout to automatically stop Lumet execution.&lt;/p&gt;</source>
        <translation>&lt;p&gt;有効にすると、Lumet の実行は指定したタイムアウト後に自動停止しません。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No timeout</source>
        <translation>タイムアウトなし</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Use Polarity</source>
        <translation>同一</translation>
    </message>
    <message>
        <source>Ignore Global Polarity</source>
        <translation>同一および反転</translation>
    </message>
    <message>
        <source>Ignore Local Polarity</source>
        <translation>極性を無視</translation>
    </message>
    <message>
        <source>No scaling</source>
        <translation>スケーリングなし</translation>
    </message>
    <message>
        <source>Isotropic scaling</source>
        <translation>等方スケーリング</translation>
    </message>
    <message>
        <source>Anisotropic scaling</source>
        <translation>異方スケーリング</translation>
    </message>
    <message>
        <source>No model has been taught yet.</source>
        <translation>モデルはまだティーチされていません。</translation>
    </message>
    <message>
        <source>Teaching was completed successfully.</source>
        <translation>ティーチが正常に完了しました。</translation>
    </message>
    <message>
        <source>Changes have been made that require teaching. To teach the new model, click the &lt;b&gt;Teach&lt;/b&gt; button.</source>
        <translation>ティーチが必要な変更があります。新しいモデルをティーチするには、&lt;b&gt;ティーチ&lt;/b&gt;ボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>You have loaded an image but haven't marked any pixels.</source>
        <translation>画像を読み込みましたが、ピクセルがマークされていません。</translation>
    </message>
    <message>
        <source>Teaching canceled.</source>
        <translation>ティーチがキャンセルされました。</translation>
    </message>
    <message>
        <source>Teaching failed.</source>
        <translation>ティーチに失敗しました。</translation>
    </message>
    <message>
        <source>The image and/or the markings are different from the model currently trained. To create a model with the current settings, click the &lt;b&gt;Teach&lt;/b&gt; button.</source>
        <translation>画像またはマークが、ティーチ済みのモデルと異なります。現在の設定でモデルを作成するには、&lt;b&gt;ティーチ&lt;/b&gt;ボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>Please grab a live image or read an image from disk first.</source>
        <translation>まずライブ画像を取得するか、ディスクから画像を読み込んでください。</translation>
    </message>
    <message>
        <source>Please select a region first.</source>
        <translation>まず領域を選択してください。</translation>
    </message>
    <message>
        <source>Could not open the image file %1</source>
        <translation>画像ファイル %1 を開けませんでした</translation>
    </message>
    <message>
        <source>Open Image</source>
        <comment>file dialog title</comment>
        <translation>画像を開く</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <comment>file dialog: supported extensions</comment>
        <translation>画像ファイル (*.png *.jpg *.bmp)</translation>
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
        <translation>フレーム</translation>
    </message>
    <message>
        <source>How to Use the Measurements Basic Lumet</source>
        <translation>Measurements Basic Lumet の使い方</translation>
    </message>
    <message>
        <source>1. Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image or click the &lt;b&gt;Open File&lt;/b&gt; button to load an existing image.&lt;br&gt;
2. ...&lt;br&gt;</source>
        <translation>1. &lt;b&gt;シングルショット&lt;/b&gt;ボタンをクリックして画像を取得する（レシピの実行中に限る）か、&lt;b&gt;画像を開く&lt;/b&gt;ボタンをクリックして既存の画像を開きます。&lt;br&gt;
2. 測定するエッジの上に矩形を配置します。&lt;br&gt;
3. 必要に応じて検出設定を調整します。&lt;br&gt;</translation>
    </message>
    <message>
        <source>Rectangle Settings</source>
        <translation>矩形の設定</translation>
    </message>
    <message>
        <source>&lt;p&gt;The following settings allow the user to change the rectangle found in the model.&lt;/p&gt;</source>
        <translation>&lt;p&gt;矩形の位置、向き、サイズを調整します。&lt;/p&gt;</translation>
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
        <translation>長さ</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Defines the row coordinate of the center of the rectangle. The value range (in pixels) depends on the size of the image.</source>
        <translation>矩形の中心の行座標。値の範囲（ピクセル単位）は画像のサイズによって異なります。</translation>
    </message>
    <message>
        <source>Defines the column coordinate of the center of the rectangle. The value range (in pixels) depends on the size of the image. </source>
        <translation>矩形の中心の列座標。値の範囲（ピクセル単位）は画像のサイズによって異なります。 </translation>
    </message>
    <message>
        <source>Angle between the horizontal axis (pointing to the right) and the major axis of the rectangle.</source>
        <translation>水平軸（右向き）と矩形の長軸との間の角度。</translation>
    </message>
    <message>
        <source>Defines the length of the major axis of the rectangle. The value range (in pixels) depends on the size of the image.</source>
        <translation>矩形の長軸の長さ。値の範囲（ピクセル単位）は画像のサイズによって異なります。</translation>
    </message>
    <message>
        <source>Defines the length of the minor axis of the rectangle. The value range (in pixels) depends on the size of the image.</source>
        <translation>矩形の幅（短軸）。値の範囲（ピクセル単位）は画像のサイズによって異なります。</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Detection Settings</source>
        <translation>検出設定</translation>
    </message>
    <message>
        <source>&lt;p&gt;The following settings allow the user to change the detection settings.&lt;/p&gt;</source>
        <translation>&lt;p&gt;必要に応じてエッジ検出を設定します。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>平滑化</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>エッジの遷移</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Apply Gaussian filtering to smooth the profile values.</source>
        <translation>ガウシアンフィルターを適用して濃淡値プロファイルを平滑化します。</translation>
    </message>
    <message>
        <source>Define a threshold to detect only the desired edges.</source>
        <translation>一定の強さのエッジだけを検出するしきい値を定義します。</translation>
    </message>
    <message>
        <source>Specify which edge transitions to detect.</source>
        <translation>検出するエッジの遷移を指定します。</translation>
    </message>
    <message>
        <source>Specify the edges that you want to select.</source>
        <translation>選択するエッジを指定します。</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Measurements Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>測定 Basic</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Dark to light</source>
        <translation>暗から明</translation>
    </message>
    <message>
        <source>Light to dark</source>
        <translation>明から暗</translation>
    </message>
    <message>
        <source>First</source>
        <translation>最初</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最後</translation>
    </message>
    <message>
        <source>Strongest</source>
        <translation>最も強い</translation>
    </message>
    <message numerus="yes">
        <source>Detected %n edges.</source>
        <translation>
            <numerusform>%n 個の遷移を検出しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Teaching failed.</source>
        <translation>測定に失敗しました。</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>画像がありません</translation>
    </message>
    <message>
        <source>The length of the measurement rectangle is too small regarding the current smoothing.</source>
        <translation>測定矩形の長さが現在の平滑化の値に対して短すぎます。</translation>
    </message>
    <message>
        <source>Open Image</source>
        <comment>file dialog title</comment>
        <translation>画像を開く</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <comment>file dialog: supported extensions</comment>
        <translation>画像ファイル (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Could not open the image file %1</source>
        <translation>画像ファイル %1 を開けませんでした</translation>
    </message>
    <message>
        <source>The settings could not be applied.</source>
        <translation>設定を適用できませんでした。</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::QrCodeEditorBasic</name>
    <message>
        <source>QR Code Reader Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>QR コードリーダー Basic</translation>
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
        <translation>QR コードリーダー Pro</translation>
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
        <translation>フレーム</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Region Morphology</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>領域モルフォロジー</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>オープニング</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>クロージング</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>収縮</translation>
    </message>
    <message>
        <source>Dilation</source>
        <translation>膨張</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>穴埋め</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetRegionMorphology</translation>
    </message>
    <message>
        <source>Specify the radius of the circular region in pixels.</source>
        <translation>円形領域の半径をピクセル単位で指定してください。</translation>
    </message>
    <message>
        <source>Specify the width of the rectangular region in pixels.</source>
        <translation>矩形領域の幅をピクセル単位で指定してください。</translation>
    </message>
    <message>
        <source>Specify the height of the rectangular region in pixels. </source>
        <translation>矩形領域の高さをピクセル単位で指定してください。</translation>
    </message>
    <message>
        <source>Morphology Operations</source>
        <translation>モルフォロジー演算</translation>
    </message>
    <message>
        <source>Using the morphology operations, you can adjust the size and shape of a region.</source>
        <translation>モルフォロジー演算を使って領域のサイズと形状を変更します。</translation>
    </message>
    <message>
        <source>Mask Shape</source>
        <translation>マスク形状</translation>
    </message>
    <message>
        <source>You can specify the shape of the mask used for morphology operations.</source>
        <translation>モルフォロジー演算に使うマスクの形状を指定してください。</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>円形</translation>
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
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Region Splitting</source>
        <translation>領域の分割</translation>
    </message>
    <message>
        <source>Specify whether you want to turn connected components of a region into separate regions.</source>
        <translation>領域の連結成分を個別の領域に分割するかどうかを指定してください。</translation>
    </message>
    <message>
        <source>Split regions</source>
        <translation>領域を分割</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::RegionSelectionEditor</name>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Region Selection</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>領域選択</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>Square Millimeters</source>
        <translation>平方ミリメートル</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetRegionSelection</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面積</translation>
    </message>
    <message>
        <source>Specify the minimum and maximum area of the regions you want to select.</source>
        <translation>選択する領域の最小面積と最大面積を指定してください。</translation>
    </message>
    <message>
        <source>Enable filtering by area size.</source>
        <translation>面積による選別を有効にします。</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Select the unit for the area size.</source>
        <translation>面積の単位を選択してください。</translation>
    </message>
    <message>
        <source>Minimum size of the region in pixels or meters.</source>
        <translation>領域の最小サイズ（ピクセルまたは平方メートル）。</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Maximum size of the region in pixels or meters.</source>
        <translation>領域の最大サイズ（ピクセルまたは平方メートル）。</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>The area has no upper limit.</source>
        <translation>面積に上限はありません。</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>真円度</translation>
    </message>
    <message>
        <source>Specify the minimum and maximum roundness of the regions you want to select.</source>
        <translation>選択する領域の最小真円度と最大真円度を指定してください。</translation>
    </message>
    <message>
        <source>Enable filtering by roundness.</source>
        <translation>真円度による選別を有効にします。</translation>
    </message>
    <message>
        <source>Minimum roundness of the region.</source>
        <translation>領域の最小真円度。</translation>
    </message>
    <message>
        <source>Maximum roundness of the region.</source>
        <translation>領域の最大真円度。</translation>
    </message>
    <message>
        <source>Rectangularity</source>
        <translation>矩形度</translation>
    </message>
    <message>
        <source>Specify the minimum and maximum rectangularity of the regions you want to select.</source>
        <translation>選択する領域の最小矩形度と最大矩形度を指定してください。</translation>
    </message>
    <message>
        <source>Enable filtering by rectangularity.</source>
        <translation>矩形度による選別を有効にします。</translation>
    </message>
    <message>
        <source>Minimum rectangularity of the region.</source>
        <translation>領域の最小矩形度。</translation>
    </message>
    <message>
        <source>Maximum rectangularity of the region.</source>
        <translation>領域の最大矩形度。</translation>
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
        <translation>テンプレートマッチング Basic</translation>
    </message>
    <message>
        <source>How to Use the Template Matching Basic Lumet</source>
        <comment>header of tool how</comment>
        <translation>テンプレートマッチング Basic Lumet の使い方</translation>
    </message>
    <message>
        <source>1. Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image (recipe must be running) or the &lt;b&gt;Open Image&lt;/b&gt; button to open an existing image.&lt;br&gt;2. Mark the contours of an object in the image to define a pattern matching model.&lt;br&gt;3. Click the &lt;b&gt;Teach&lt;/b&gt; button to teach the model. &lt;br&gt;4. If required, set the reference point manually.&lt;br&gt;5. Use the model on some test images and inspect the results in the pin data view.&lt;br&gt;6. If necessary, adjust the template settings to improve the results.</source>
        <comment>text of tool howto</comment>
        <translation>1. &lt;b&gt;単一ショット&lt;/b&gt;ボタンをクリックして画像を取得するか（レシピの実行中のみ）、&lt;b&gt;画像を開く&lt;/b&gt;ボタンをクリックして既存の画像を開きます。&lt;br&gt;2. 画像内で物体の輪郭をマークして、テンプレートマッチングモデルを定義します。&lt;br&gt;3. &lt;b&gt;ティーチ&lt;/b&gt;ボタンをクリックしてモデルをティーチします。&lt;br&gt;4. 必要に応じて、参照点を手動で設定します。&lt;br&gt;5. いくつかのテスト画像でモデルを使い、ピンデータビューで結果を確認します。&lt;br&gt;6. 必要に応じて、モデル設定を調整して結果を改善します。</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::ThresholdAbsoluteEditor</name>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Absolute Thresholding Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>絶対しきい値処理 Basic</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetAbsoluteThresholding</translation>
    </message>
    <message>
        <source>Absolute Threshold</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>Pixels within a gray value range will be selected for the output region.</source>
        <translation>画像を領域に分割するためのグレー値の範囲を指定してください。</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>下限しきい値</translation>
    </message>
    <message>
        <source>Minimum gray value to be included in the output region.</source>
        <translation>出力領域には、グレー値がこの値以上のすべてのピクセルが含まれます。</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>上限しきい値</translation>
    </message>
    <message>
        <source>Maximum gray value to be included in the output region.</source>
        <translation>出力領域には、グレー値がこの値以下のすべてのピクセルが含まれます。</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::ThresholdAutoEditor</name>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Auto Thresholding Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>自動しきい値処理 Basic</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>明</translation>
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
        <translation>極性</translation>
    </message>
    <message>
        <source>Specify whether to output the dark or the light part of the image.</source>
        <translation>画像の暗い部分と明るい部分のどちらを出力するかを指定してください。</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>極性</translation>
    </message>
    <message>
        <source>The polarity indicates whether dark or light pixels are included in the resulting region.</source>
        <translation>極性は、出力領域に暗いピクセルと明るいピクセルのどちらが含まれるかを示します。</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::ThresholdRelativeEditor</name>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Relative Thresholding Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>相対しきい値処理 Basic</translation>
    </message>
    <message>
        <source>Lighter</source>
        <translation>より明るい</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>より暗い</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>類似</translation>
    </message>
    <message>
        <source>Darker or lighter</source>
        <translation>より暗いまたはより明るい</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetRelativeThresholding</translation>
    </message>
    <message>
        <source>Relative Threshold</source>
        <translation>相対しきい値処理 Basic Lumet の使い方</translation>
    </message>
    <message>
        <source>1. Specify a Filter size for generating a low-pass filtered image as the reference image.&lt;br&gt;
2. Specify the Relative threshold to segment the input image relative to the reference image.&lt;br&gt;
3. Specify the Polarity to define which pixels to include in the resulting region.</source>
        <translation>1. 参照画像として使うローパスフィルター画像を生成するためのフィルターサイズを指定します。&lt;br&gt;
2. 出力領域に含めるピクセルを決める、参照画像に対するしきい値を指定します。&lt;br&gt;
3. 出力領域に含めるピクセルを定める極性を指定します。</translation>
    </message>
    <message>
        <source>Filter Size</source>
        <translation>フィルターサイズ</translation>
    </message>
    <message>
        <source>Minimum gray value to be included in the output region.</source>
        <translation>入力画像は、ここで指定したサイズの正方形の平均値フィルターで処理されます。</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>相対しきい値</translation>
    </message>
    <message>
        <source>Maximum gray value to be included in the output region.</source>
        <translation>出力領域に含めるピクセルを決める、参照画像に対するしきい値を指定してください。</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>極性</translation>
    </message>
    <message>
        <source>Dark: Pixels with gray values below or equal the threshold (relative image  – threshold) are included. 

Light: Pixels with gray values above or equal (relative image  – threshold) are segmented. 

Similar: Pixels with gray values in the range of (relative image  – threshold) to (relative image  + threshold) are included. 

Different: Pixels with gray values below or equal (relative image  – threshold) or above or equal (relative image  + threshold) are included. </source>
        <translation>極性は、参照画像に対してどのピクセルが出力領域に含まれるかを示します。</translation>
    </message>
</context>
<context>
    <name>Vantix::DataProcessingGui::Core::HelpLink</name>
    <message>
        <source>Copy Link Location</source>
        <translation>リンクの場所をコピー</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::ToolCall</name>
    <message>
        <source>The tool reported an error:
%1</source>
        <translation>ツールがエラーを報告しました:
%1</translation>
    </message>
    <message>
        <source>The tool reported an unknown error.</source>
        <translation>ツールが不明なエラーを報告しました。</translation>
    </message>
    <message numerus="yes">
        <source>The tool failed %n more time(s) since.</source>
        <translation>
            <numerusform>その後、ツールはさらに %n 回失敗しました。</numerusform>
        </translation>
    </message>
</context>
</TS>
