<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>ImageOverlayEditor</name>
    <message>
        <source>Single Shot</source>
        <comment>tooltip for tool button</comment>
        <translation>단일 촬영</translation>
    </message>
    <message>
        <source>Select Image</source>
        <comment>tooltip for tool button</comment>
        <translation>이미지 열기</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <comment>tooltip for tool button</comment>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <comment>tooltip for tool button</comment>
        <translation>축소</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <comment>tooltip for tool button</comment>
        <translation>100% 보기</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <comment>tooltip for tool button</comment>
        <translation>창에 맞추기</translation>
    </message>
    <message>
        <source>Small Pen</source>
        <comment>tooltip for tool button</comment>
        <translation>작은 펜</translation>
    </message>
    <message>
        <source>Medium Pen</source>
        <comment>tooltip for tool button</comment>
        <translation>중간 펜</translation>
    </message>
    <message>
        <source>Large Pen</source>
        <comment>tooltip for tool button</comment>
        <translation>큰 펜</translation>
    </message>
    <message>
        <source>Erase</source>
        <comment>tooltip for tool button</comment>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>tooltip for tool button</comment>
        <translation>삭제</translation>
    </message>
    <message>
        <source>View and modify reference point</source>
        <comment>tooltip for tool button</comment>
        <translation>기준점 표시</translation>
    </message>
    <message>
        <source>Set reference point manually</source>
        <comment>tooltip for tool button</comment>
        <translation>기준점 수동 설정</translation>
    </message>
    <message>
        <source>Teach</source>
        <comment>tooltip for tool button</comment>
        <translation>티칭</translation>
    </message>
</context>
<context>
    <name>ImageOverlayWidget</name>
    <message>
        <source>Zoom %1%</source>
        <comment>text shown as image overlay after a zoom operation</comment>
        <translation>확대/축소 %1%</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::BarcodeEditorBasic</name>
    <message>
        <source>Barcode Reader Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>바코드 리더 Basic</translation>
    </message>
    <message>
        <source>Barcode Types</source>
        <translation>바코드 유형 그룹</translation>
    </message>
    <message>
        <source>Select the barcode type you want to look for. Most types include several subtypes, e.g., EAN covers EAN-8 and EAN-13. You can only detect one barcode type at the time. </source>
        <translation>찾을 바코드 유형 그룹을 선택하십시오. 대부분의 그룹에는 여러 바코드 유형이 포함됩니다(예: EAN에는 EAN-8과 EAN-13이 포함됨). 한 이미지에서 최대 두 개의 바코드를 검출할 수 있습니다.</translation>
    </message>
    <message>
        <source>Select barcode type</source>
        <translation>바코드 유형 그룹 선택</translation>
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
        <translation>바코드 수</translation>
    </message>
    <message>
        <source>Specify how many barcodes you want to detect in an image.</source>
        <translation>한 이미지에서 검출할 최대 바코드 수를 지정하십시오.</translation>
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
        <translation>바코드 검출의 시간 제한을 지정하십시오.</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>시간 제한</translation>
    </message>
    <message>
        <source>Range: 0.02-2 seconds</source>
        <translation>범위: 0.02..2초</translation>
    </message>
    <message>
        <source>No timeout</source>
        <translation>시간 제한 없음</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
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
        <translation>바코드 리더 Pro</translation>
    </message>
    <message>
        <source>Barcode Types</source>
        <translation>바코드 유형</translation>
    </message>
    <message>
        <source>Select the barcode type you want to look for.</source>
        <translation>찾을 바코드 유형을 선택하십시오.</translation>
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
        <translation>EAN-13 애드온 2</translation>
    </message>
    <message>
        <source>EAN-13 Add-On 5</source>
        <translation>EAN-13 애드온 5</translation>
    </message>
    <message>
        <source>EAN-8</source>
        <translation>EAN-8</translation>
    </message>
    <message>
        <source>EAN-8 Add-On 2</source>
        <translation>EAN-8 애드온 2</translation>
    </message>
    <message>
        <source>EAN-8 Add-On 5</source>
        <translation>EAN-8 애드온 5</translation>
    </message>
    <message>
        <source>UPC-A</source>
        <translation>UPC-A</translation>
    </message>
    <message>
        <source>UPC-A Add-On 2</source>
        <translation>UPC-A 애드온 2</translation>
    </message>
    <message>
        <source>UPC-A Add-On 5</source>
        <translation>UPC-A 애드온 5</translation>
    </message>
    <message>
        <source>UPC-E</source>
        <translation>UPC-E</translation>
    </message>
    <message>
        <source>UPC-E Add-On 2</source>
        <translation>UPC-E 애드온 2</translation>
    </message>
    <message>
        <source>UPC-E Add-On 5</source>
        <translation>UPC-E 애드온 5</translation>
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
        <translation>2/5 인더스트리얼</translation>
    </message>
    <message>
        <source>2/5 Interleaved</source>
        <translation>2/5 인터리브드</translation>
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
        <translation>&lt;p&gt;MSI 또는 PharmaCode는 오검출을 늘릴 수 있으므로 해당 바코드 유형을 검출하려는 경우에만 선택하십시오.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Reset to preset</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>Includes all barcode types, beside PharmaCode and MSI</source>
        <translation>MSI와 PharmaCode를 제외한 모든 바코드 유형을 선택합니다.</translation>
    </message>
    <message>
        <source>Number of Barcodes</source>
        <translation>바코드 수</translation>
    </message>
    <message>
        <source>Specify how many codes you want to detect in an image.</source>
        <translation>한 이미지에서 검출할 바코드 수를 지정하십시오.</translation>
    </message>
    <message>
        <source>Set specific number</source>
        <translation>최대 바코드 수</translation>
    </message>
    <message>
        <source>The maximum number of codes  to be decoded can be set manually.</source>
        <translation>검출할 최대 바코드 수를 지정합니다.</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>무제한</translation>
    </message>
    <message>
        <source>The maximum number of codes  to be decoded is unlimited.</source>
        <translation>검출할 바코드 수에 제한이 없습니다.</translation>
    </message>
    <message>
        <source>Specify a timeout for barcode detection.</source>
        <translation>바코드 검출의 시간 제한을 지정하십시오.</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>시간 제한</translation>
    </message>
    <message>
        <source>Range: 0.02-2 seconds</source>
        <translation>범위: 0.02..2초</translation>
    </message>
    <message>
        <source>No timeout</source>
        <translation>시간 제한 없음</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>At least one barcode type has to be selected.</source>
        <comment>tooltip if OK button is disabled</comment>
        <translation>바코드 유형을 하나 이상 선택해야 합니다.</translation>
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
        <translation>프레임</translation>
    </message>
    <message>
        <source>Step 1: Preparation</source>
        <translation>1단계: 준비</translation>
    </message>
    <message>
        <source>1. Choose a calibration plate that matches the size of your camera’s field of view. The size of the calibration plate is part of the file name.&lt;br&gt;
2. Print the plate if you don’t already have a printout of it.</source>
        <translation>1. 카메라 시야 크기에 맞는 캘리브레이션 플레이트를 선택합니다. 캘리브레이션 플레이트의 크기는 파일 이름에 포함되어 있습니다.&lt;br&gt;
2. 플레이트 인쇄물이 아직 없으면 인쇄합니다.</translation>
    </message>
    <message>
        <source>Calibration Plate:</source>
        <translation>캘리브레이션 플레이트:</translation>
    </message>
    <message>
        <source>Print calibration plate</source>
        <translation>캘리브레이션 플레이트 인쇄</translation>
    </message>
    <message>
        <source>Performing Camera and Machine Calibration</source>
        <translation>카메라 및 기계 캘리브레이션 수행</translation>
    </message>
    <message>
        <source>Camera and machine calibration are complex processes. Corvane strongly recommends reading the Calibration Lumet topic in the Corvane Product Documentation before you start.</source>
        <translation>카메라 및 기계 캘리브레이션은 복잡한 과정입니다. 시작하기 전에 Corvane 제품 설명서의 &lt;b&gt;Calibration Lumet&lt;/b&gt; 항목을 읽어 보실 것을 강력히 권장합니다. 설명서를 열려면 &lt;b&gt;도움말&lt;/b&gt;을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Step 2: Camera Calibration</source>
        <translation>2단계: 카메라 캘리브레이션</translation>
    </message>
    <message>
        <source>Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image or click the &lt;b&gt;Open File&lt;/b&gt; button to load an existing image. </source>
        <translation>&lt;b&gt;단일 촬영&lt;/b&gt; 버튼을 클릭하여 이미지를 캡처하거나(레시피가 실행 중이어야 함) &lt;b&gt;이미지 열기&lt;/b&gt; 버튼을 클릭하여 기존 이미지를 엽니다.</translation>
    </message>
    <message>
        <source>Calibration results</source>
        <translation>캘리브레이션 결과</translation>
    </message>
    <message>
        <source>Step 3: Machine Calibration</source>
        <translation>3단계: 기계 캘리브레이션</translation>
    </message>
    <message>
        <source>1. Generate and print two Aztec codes that define their positions in machine coordinates given in millimeters. They are both aligned to either the x or the y axis.
&lt;br&gt;&lt;b&gt;Example:&lt;/b&gt; The first Aztec code has the coordinates (0; 0) to define the origin of the coordinate system. The second code has the coordinates  (100; 0) that specify its position on the x axis 100 mm away from the first code.  
&lt;br&gt;
2. Place the two Aztec codes at their respective positions. They have to be in the field of view of the camera.&lt;br&gt;
3. Start the image acquisition and proceed to the machine calibration step. </source>
        <translation>1. 밀리미터 단위의 기계 좌표로 위치를 정의하는 두 개의 Aztec 코드를 생성하여 인쇄합니다. 두 코드는 모두 x축 또는 y축에 맞춰 정렬됩니다.
&lt;br&gt;&lt;b&gt;예:&lt;/b&gt; 첫 번째 Aztec 코드에 좌표계의 원점을 (0 0)으로 인코딩합니다. 두 번째 Aztec 코드에 x축 위의 두 번째 위치(예: 첫 번째 코드에서 50mm 떨어진 위치)를 (50 0)으로 인코딩합니다.
&lt;br&gt;
2. 두 Aztec 코드를 각각의 위치에 놓습니다. 두 코드 모두 카메라 시야 안에 있어야 합니다.&lt;br&gt;
3. 이미지 획득을 시작하고 필요하면 기계 캘리브레이션 단계로 진행합니다.</translation>
    </message>
    <message>
        <source>Marker Coordinates</source>
        <translation>마커 좌표</translation>
    </message>
    <message>
        <source>Set image and world coordinates to Aztec code values.</source>
        <translation>이미지 좌표와 월드 좌표를 Aztec 코드 값으로 설정합니다.</translation>
    </message>
    <message>
        <source>Use Aztec code coordinates</source>
        <translation>Aztec 코드 좌표 사용</translation>
    </message>
    <message>
        <source>World Coordinates</source>
        <translation>월드 좌표</translation>
    </message>
    <message>
        <source>Image Coordinates</source>
        <translation>이미지 좌표</translation>
    </message>
    <message>
        <source>P1</source>
        <translation>P1</translation>
    </message>
    <message>
        <source>Enter the world coordinates for your markers manually (in millimeters).</source>
        <translation>마커의 월드 좌표를 직접 입력합니다(밀리미터 단위).</translation>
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
        <translation>행: </translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>열: </translation>
    </message>
    <message>
        <source>P2</source>
        <translation>P2</translation>
    </message>
    <message>
        <source>By default, the z axis points in the direction of the camera. If you select this option, the z axis points away from the camera. This also affects the direction of the x and y axes. </source>
        <translation>기본적으로 z축은 카메라 방향을 향합니다. 이 옵션을 선택하면 z축이 카메라 반대 방향을 향합니다. x축과 y축의 방향도 바뀝니다.</translation>
    </message>
    <message>
        <source>Invert Axes</source>
        <translation>축 반전</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Calibration Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>캘리브레이션 Basic</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as 'translation' here</comment>
        <translation>vantixLumetCalibration</translation>
    </message>
    <message>
        <source>Grab image</source>
        <comment>tooltip for tool button</comment>
        <translation>단일 촬영</translation>
    </message>
    <message>
        <source>Zoom</source>
        <comment>tooltip for tool button</comment>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>Toggle Machine Calibration</source>
        <comment>should not be visible to the user</comment>
        <translation>기계 캘리브레이션 전환</translation>
    </message>
    <message>
        <source>Disable machine calibration</source>
        <comment>tooltip for tool button</comment>
        <translation>기계 캘리브레이션 비활성화</translation>
    </message>
    <message>
        <source>Enable machine calibration</source>
        <comment>tooltip for tool button</comment>
        <translation>기계 캘리브레이션 활성화</translation>
    </message>
    <message>
        <source>Select plate</source>
        <translation>캘리브레이션 플레이트 선택</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>built-in vcal files in combo box shown with value (%1) and unit (%2), e.g. 400 mm</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Select custom file...</source>
        <comment>last entry in 'Select plate' combo box</comment>
        <translation>사용자 지정 플레이트 선택...</translation>
    </message>
    <message>
        <source>You have selected a different calibration plate than the one used previously. If you proceed, the camera will be recalibrated using the current calibration plate. Do you want to proceed and recalibrate the camera?</source>
        <translation>이전에 사용한 것과 다른 캘리브레이션 플레이트를 선택했습니다. 계속하면 현재 캘리브레이션 플레이트를 사용하여 카메라를 다시 캘리브레이션합니다. 계속하여 카메라를 다시 캘리브레이션하시겠습니까?</translation>
    </message>
    <message>
        <source>Open custom vantix camera calibration file</source>
        <comment>file dialog title</comment>
        <translation>사용자 지정 vantix 캘리브레이션 플레이트 열기</translation>
    </message>
    <message>
        <source>vantix calibration files (*.vcal)</source>
        <comment>file dialog: support extensions</comment>
        <translation>vantix 캘리브레이션 파일 (*.vcal)</translation>
    </message>
    <message>
        <source>Printing isn't possible because the corresponding PDF file wasn't found.</source>
        <comment>one alterative tooltip for print plate button</comment>
        <translation>해당 PDF 파일을 찾을 수 없어 인쇄할 수 없습니다.</translation>
    </message>
    <message>
        <source>Print calibration plate
File: %1</source>
        <comment>one alterative tooltip for print plate button</comment>
        <translation>캘리브레이션 플레이트 인쇄
파일: %1</translation>
    </message>
    <message>
        <source>An unknown error occured during teaching.</source>
        <translation>티칭 중 알 수 없는 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Open Image</source>
        <comment>file dialog title</comment>
        <translation>이미지 열기</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <comment>file dialog: supported extensions</comment>
        <translation>이미지 파일 (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Could not open the image file %1</source>
        <translation>이미지 파일을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Criterion</source>
        <comment>calibration results table header</comment>
        <translation>기준</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>calibration results table header</comment>
        <translation>결과</translation>
    </message>
    <message>
        <source>Result</source>
        <comment>calibration results table header</comment>
        <translation>품질 등급</translation>
    </message>
    <message>
        <source>The calibration plate file %1 cannot be read.</source>
        <comment>message box; %1 is the file</comment>
        <translation>캘리브레이션 플레이트 파일 %1을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>This user has no data folder.</source>
        <comment>reason why a calibration plate cannot be copied</comment>
        <translation>이 사용자에게는 데이터 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>The folder cannot be made: %1.</source>
        <comment>reason why a calibration plate cannot be copied; %1 is the system's error text</comment>
        <translation>폴더를 만들 수 없습니다: %1.</translation>
    </message>
    <message>
        <source>The folder belongs to another user.</source>
        <comment>reason why a calibration plate cannot be copied</comment>
        <translation>이 폴더는 다른 사용자의 소유입니다.</translation>
    </message>
    <message>
        <source>Other users may change the folder.</source>
        <comment>reason why a calibration plate cannot be copied</comment>
        <translation>다른 사용자가 이 폴더를 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>The folder is a symbolic link.</source>
        <comment>reason why a calibration plate cannot be copied</comment>
        <translation>이 폴더는 심볼릭 링크입니다.</translation>
    </message>
    <message>
        <source>A folder named %1 is in the way of the copy.</source>
        <comment>reason why a calibration plate cannot be copied; %1 is the file name</comment>
        <translation>%1(이)라는 이름의 폴더가 복사본 자리를 차지하고 있습니다.</translation>
    </message>
    <message>
        <source>The copy cannot be written: %1.</source>
        <comment>reason why a calibration plate cannot be copied; %1 is the system's error text</comment>
        <translation>복사본을 쓸 수 없습니다: %1.</translation>
    </message>
    <message>
        <source>The copy on disk differs from the plate file.</source>
        <comment>reason why a calibration plate cannot be copied</comment>
        <translation>디스크의 복사본이 플레이트 파일과 다릅니다.</translation>
    </message>
    <message>
        <source>The calibration plate %1 could not be copied into the folder %2.&lt;br&gt;%3</source>
        <comment>message box; %1 is the plate's file name, %2 the folder, %3 the reason</comment>
        <translation>캘리브레이션 플레이트 %1을(를) 폴더 %2에 복사할 수 없습니다.&lt;br&gt;%3</translation>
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
        <translation>색상 분류기 Basic</translation>
    </message>
    <message>
        <source>How To Use the Color Classifier Basic Lumet</source>
        <translation>색상 분류기 Basic Lumet 사용 방법</translation>
    </message>
    <message>
        <source>1. Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image or the &lt;b&gt;Open Folder&lt;/b&gt; button to load an image.&lt;br&gt;
2. Use one of the pens to mark the desired pixels.&lt;br&gt;
3. Click &lt;b&gt;Teach&lt;/b&gt; to create a model.</source>
        <translation>1. &lt;b&gt;단일 촬영&lt;/b&gt; 버튼을 클릭하여 이미지를 가져오거나 &lt;b&gt;이미지 열기&lt;/b&gt; 버튼을 클릭하여 이미지를 불러옵니다.&lt;br&gt;
2. 펜 중 하나를 사용하여 원하는 픽셀을 표시합니다.&lt;br&gt;
3. &lt;b&gt;티칭&lt;/b&gt;을 클릭하여 모델을 만듭니다.</translation>
    </message>
    <message>
        <source>Model Sensitivity</source>
        <translation>모델 감도</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>감도</translation>
    </message>
    <message>
        <source>Invert result region</source>
        <translation>결과 영역 반전</translation>
    </message>
    <message>
        <source>&lt;p&gt;If checked, the inverse of the result region is returned after classification.&lt;/p&gt;</source>
        <translation>&lt;p&gt;선택하면 분류 후 결과 영역의 반전 영역이 반환됩니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Specify how closely the pixels have to match the model. The probability that a pixel is recognized as a matching color increases with higher sensitivity values. This setting is not part of the model and can be changed anytime.</source>
        <translation>픽셀이 모델과 얼마나 가깝게 일치해야 하는지 지정합니다. 감도 값이 높을수록 픽셀이 일치하는 색상으로 인식될 가능성이 높아집니다. 이 설정은 모델에 포함되지 않으며 언제든지 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>No model has been taught yet.</source>
        <translation>아직 티칭된 모델이 없습니다.</translation>
    </message>
    <message>
        <source>Teaching was completed successfully.</source>
        <translation>티칭이 성공적으로 완료되었습니다.</translation>
    </message>
    <message>
        <source>Changes have been made that require teaching. To teach the new model, click the &lt;b&gt;Teach&lt;/b&gt; button.</source>
        <translation>티칭이 필요한 변경 사항이 있습니다. 새 모델을 티칭하려면 &lt;b&gt;티칭&lt;/b&gt; 버튼을 클릭하십시오.</translation>
    </message>
    <message>
        <source>You have loaded an image but haven&apos;t marked any pixels.</source>
        <translation>이미지를 불러왔지만 아직 픽셀을 표시하지 않았습니다.</translation>
    </message>
    <message>
        <source>Teaching canceled.</source>
        <translation>티칭이 취소되었습니다.</translation>
    </message>
    <message>
        <source>Teaching failed. Reason: %1</source>
        <translation>티칭에 실패했습니다. 원인: %1</translation>
    </message>
    <message>
        <source>Teaching failed.</source>
        <translation>티칭에 실패했습니다.</translation>
    </message>
    <message>
        <source>The image and/or the markings are different from the model currently trained. To create a model with the current settings, click the &lt;b&gt;Teach&lt;/b&gt; button.</source>
        <translation>이미지 또는 표시가 현재 티칭된 모델과 다릅니다. 현재 설정으로 모델을 만들려면 &lt;b&gt;티칭&lt;/b&gt; 버튼을 클릭하십시오.</translation>
    </message>
    <message>
        <source>The teaching hasn’t been completed. If you close the Color Classifier Lumet now, no model will be created and all changes will be lost. Do you really want to close the Color Classifier Lumet?</source>
        <translation>티칭이 완료되지 않았습니다. 지금 색상 분류기 Lumet을 닫으면 모델이 생성되지 않고 모든 변경 사항이 손실됩니다. 색상 분류기 Lumet을 닫으시겠습니까?</translation>
    </message>
    <message>
        <source>Be aware that the current image will be discarded if you add a new image. Do you really want to add a new image?</source>
        <translation>새 이미지를 추가하면 현재 이미지가 삭제됩니다. 새 이미지를 추가하시겠습니까?</translation>
    </message>
    <message>
        <source>Open Image</source>
        <comment>file dialog title</comment>
        <translation>이미지 열기</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <comment>file dialog: supported extensions</comment>
        <translation>이미지 파일 (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Could not open the image file %1</source>
        <translation>이미지 파일 %1을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <source>Please grab a live image or read an image from disk first.</source>
        <translation>먼저 라이브 이미지를 가져오거나 디스크에서 이미지를 읽으십시오.</translation>
    </message>
    <message>
        <source>Please select a region first.</source>
        <translation>먼저 영역을 선택하십시오.</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::DataCodeEditorBasic</name>
    <message>
        <source>Number of %1 codes</source>
        <translation>%1 코드 수</translation>
    </message>
    <message>
        <source>Specify a timeout for %1 code detection.</source>
        <translation>%1 코드 검출의 시간 제한을 지정하십시오.</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>시간 제한</translation>
    </message>
    <message>
        <source>Range: 0.02-2 seconds</source>
        <translation>범위: 0.02..2초</translation>
    </message>
    <message>
        <source>No timeout</source>
        <translation>시간 제한 없음</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Specify how many %1 codes you want to detect in an image.</source>
        <translation>한 이미지에서 검출할 최대 %1 코드 수를 지정하십시오.</translation>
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
        <translation>%1 코드 수</translation>
    </message>
    <message>
        <source>Specify a timeout for %1 code detection.</source>
        <translation>%1 코드 검출의 시간 제한을 지정하십시오.</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>시간 제한</translation>
    </message>
    <message>
        <source>Range: 0.02-2 seconds</source>
        <translation>범위: 0.02..2초</translation>
    </message>
    <message>
        <source>No timeout</source>
        <translation>시간 제한 없음</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Specify the maximum number of %1 codes to detect in an image.</source>
        <translation>한 이미지에서 검출할 %1 코드 수를 지정하십시오.</translation>
    </message>
    <message>
        <source>Set number of %1 which are detected at most</source>
        <translation>최대 %1 코드 수</translation>
    </message>
    <message>
        <source>The maximum number of codes  to be decoded can be set manually.</source>
        <translation>검출할 최대 코드 수를 지정합니다.</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>무제한</translation>
    </message>
    <message>
        <source>The maximum number of codes  to be decoded is unlimited.</source>
        <translation>검출할 코드 수에 제한이 없습니다.</translation>
    </message>
    <message>
        <source>Enhance Recognition</source>
        <translation>향상된 검출</translation>
    </message>
    <message>
        <source>Choose for get better decoding results. This may slow down the recognition speed.</source>
        <translation>향상된 검출을 사용하면 불완전하거나 변형된 코드도 검출할 수 있습니다. 검출 속도가 느려질 수 있습니다.</translation>
    </message>
    <message>
        <source>Use enhance recognition</source>
        <translation>향상된 검출 사용</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>극성</translation>
    </message>
    <message>
        <source>Select polarity option according to your needs.</source>
        <translation>검출할 코드의 극성을 지정하십시오.</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>Dark on Light</source>
        <translation>밝은 바탕에 어두운 코드</translation>
    </message>
    <message>
        <source>Light on Dark</source>
        <translation>어두운 바탕에 밝은 코드</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::DataMatrixCodeEditorBasic</name>
    <message>
        <source>Data Matrix Code Reader Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>Data Matrix 코드 리더 Basic</translation>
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
        <translation>Data Matrix 코드 리더 Pro</translation>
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
        <translation>프레임</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Region Feature Extraction</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>영역 특징 추출</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetRegionFeatureExtraction</translation>
    </message>
    <message>
        <source>These settings cannot be modified while the graph is running.</source>
        <comment>this is the tooltip used while the checkboxes are disabled</comment>
        <translation>레시피가 실행되는 동안에는 이 설정을 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>Region Features</source>
        <translation>영역 특징</translation>
    </message>
    <message>
        <source>Select the features that you want to extract from the current region.</source>
        <translation>현재 영역에서 추출할 특징을 선택하십시오.</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>The size of the region in pixels.</source>
        <translation>영역의 크기(픽셀).</translation>
    </message>
    <message>
        <source>Center of Gravity</source>
        <translation>무게 중심</translation>
    </message>
    <message>
        <source>The pixel at the center of gravity of the region.</source>
        <translation>영역의 무게 중심에 있는 픽셀.</translation>
    </message>
    <message>
        <source>Axis-aligned bounding box</source>
        <translation>축 정렬 경계 상자</translation>
    </message>
    <message>
        <source>The smallest possible axis-aligned box around the region.</source>
        <translation>영역을 둘러싸는 가장 작은 축 정렬 상자.</translation>
    </message>
    <message>
        <source>Oriented bounding box</source>
        <translation>방향 경계 상자</translation>
    </message>
    <message>
        <source>The smallest possible non-axis-aligned box around the region.</source>
        <translation>영역을 둘러싸는 가장 작은 비축 정렬 상자.</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>원형도</translation>
    </message>
    <message>
        <source>The roundness of the region as value between 0.0 and 1.0.</source>
        <translation>0.0에서 1.0 사이의 값으로 나타낸 영역의 원형도.</translation>
    </message>
    <message>
        <source>Rectangularity</source>
        <translation>직사각형도</translation>
    </message>
    <message>
        <source>The rectangularity of the region as value between 0.0 and 1.0.</source>
        <translation>0.0에서 1.0 사이의 값으로 나타낸 영역의 직사각형도.</translation>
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
        <translation>기하 패턴 매칭 Basic</translation>
    </message>
    <message>
        <source>How to Use the Geometric Pattern Matching Basic Lumet</source>
        <comment>header of tool how</comment>
        <translation>기하 패턴 매칭 Basic Lumet 사용 방법</translation>
    </message>
    <message>
        <source>1. Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image (recipe must be running) or the &lt;b&gt;Open Image&lt;/b&gt; button to open an existing image.&lt;br&gt;2. Mark the contours of an object in the image to define a pattern matching model.&lt;br&gt;3. Click the &lt;b&gt;Teach&lt;/b&gt; button to teach the model. &lt;br&gt;4. If required, set the reference point manually.&lt;br&gt;5. Use the model on some test images and inspect the results in the pin data view.&lt;br&gt;6. If necessary, adjust the template settings to improve the results.</source>
        <comment>text of tool howto</comment>
        <translation>1. &lt;b&gt;단일 촬영&lt;/b&gt; 버튼을 클릭하여 이미지를 가져오거나(레시피가 실행 중이어야 함) &lt;b&gt;이미지 열기&lt;/b&gt; 버튼을 클릭하여 기존 이미지를 엽니다.&lt;br&gt;2. 이미지에서 물체의 윤곽을 표시하여 패턴 매칭 모델을 정의합니다.&lt;br&gt;3. &lt;b&gt;티치&lt;/b&gt; 버튼을 클릭하여 모델을 티치합니다.&lt;br&gt;4. 필요하면 참조점을 수동으로 설정합니다.&lt;br&gt;5. 몇 개의 테스트 이미지에 모델을 사용하고 핀 데이터 보기에서 결과를 확인합니다.&lt;br&gt;6. 필요하면 모델 설정을 조정하여 결과를 개선합니다.</translation>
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
        <translation>기하 패턴 매칭 Pro</translation>
    </message>
    <message>
        <source>How to Use the Geometric Pattern Matching Pro Lumet</source>
        <comment>header of tool how</comment>
        <translation>기하 패턴 매칭 Pro Lumet 사용 방법</translation>
    </message>
    <message>
        <source>1. Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image (recipe must be running) or the &lt;b&gt;Open Image&lt;/b&gt; button to open an existing image.&lt;br&gt;2. Mark the contours of an object in the image to define a pattern matching model.&lt;br&gt;3. Click the &lt;b&gt;Teach&lt;/b&gt; button to teach the model. &lt;br&gt;4. If required, set the reference point manually.&lt;br&gt;5. Use the model on some test images and inspect the results in the pin data view.&lt;br&gt;6. If necessary, adjust the template settings to improve the results.</source>
        <comment>text of tool howto</comment>
        <translation>1. &lt;b&gt;단일 촬영&lt;/b&gt; 버튼을 클릭하여 이미지를 가져오거나(레시피가 실행 중이어야 함) &lt;b&gt;이미지 열기&lt;/b&gt; 버튼을 클릭하여 기존 이미지를 엽니다.&lt;br&gt;2. 이미지에서 물체의 윤곽을 표시하여 패턴 매칭 모델을 정의합니다.&lt;br&gt;3. &lt;b&gt;티치&lt;/b&gt; 버튼을 클릭하여 모델을 티치합니다.&lt;br&gt;4. 필요하면 참조점을 수동으로 설정합니다.&lt;br&gt;5. 몇 개의 테스트 이미지에 모델을 사용하고 핀 데이터 보기에서 결과를 확인합니다.&lt;br&gt;6. 필요하면 모델 설정을 조정하여 결과를 개선합니다.</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::MatchingEditorBase</name>
    <message>
        <source>Edge visualization</source>
        <translation>에지 표시</translation>
    </message>
    <message>
        <source>Model Settings</source>
        <translation>모델 설정</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Using the contrast setting you can adjust which edges will constitute the model: a high contrast selects only strong edges whereas a low contrast also takes the weak edges.&lt;br/&gt;Different colors are available for visualizing the edges found in the template image. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;대비 설정으로 모델을 구성할 에지를 조정할 수 있습니다. 대비가 높으면 강한 에지만, 낮으면 약한 에지도 선택됩니다.&lt;br/&gt;템플릿 이미지에서 찾은 에지는 여러 색으로 표시할 수 있습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>Contrast refers to the difference in gray values at the edges of the object.</source>
        <translation>대비는 물체 에지에서의 회색조 값 차이를 말합니다.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Use &lt;b&gt;Auto&lt;/b&gt; to automatically estimate a suitable contrast for the current template image.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;자동&lt;/b&gt;을 사용하면 현재 템플릿 이미지에 알맞은 대비를 자동으로 추정합니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The scaling options define the tolerance in size between the model and the objects located in the search images.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;스케일링:&lt;/b&gt; 모델과 검색 이미지에서 찾는 물체 사이의 크기 허용 오차를 지정합니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin: 0 6 0 8;"&gt;&lt;span style=" font-size:12pt; font-weight:600;"&gt;Scaling explained&lt;/span&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;&lt;b&gt;No scaling:&lt;/b&gt; The objects located in the search images must have the same size as the model.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="52"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;&lt;b&gt;Isotrop scaling:&lt;/b&gt; The size of the model is scaled uniformly in all directions to locate objects in the search images.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="52"&gt;&lt;img src=":/matching/resource/icons/tooltipimagelarge_blue_32.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;&lt;b&gt;Anisotrop scaling:&lt;/b&gt; The size of the model is scaled by varying degrees in all directions to locate objects in the search images.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="52"&gt;&lt;img src=":/matching/resource/icons/tooltipimageovalh_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="52"&gt;&lt;img src=":/matching/resource/icons/tooltipimageovalw_blue_32.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin: 0 6 0 8;"&gt;&lt;span style=" font-size:12pt; font-weight:600;"&gt;스케일링 설명&lt;/span&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;&lt;b&gt;스케일링 없음:&lt;/b&gt; 검색 이미지의 물체가 모델과 같은 크기여야 찾을 수 있습니다.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="52"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;&lt;b&gt;등방성 스케일링:&lt;/b&gt; 모델 크기를 모든 방향으로 같은 비율로 조정하여 검색 이미지에서 물체를 찾습니다.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="52"&gt;&lt;img src=":/matching/resource/icons/tooltipimagelarge_blue_32.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;&lt;b&gt;이방성 스케일링:&lt;/b&gt; 모델 크기를 방향마다 다른 비율로 조정하여 검색 이미지에서 물체를 찾습니다.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="52"&gt;&lt;img src=":/matching/resource/icons/tooltipimageovalh_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltipimagesmall_blue_32.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="52"&gt;&lt;img src=":/matching/resource/icons/tooltipimageovalw_blue_32.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Min. vertical</source>
        <translation>최소 수직</translation>
    </message>
    <message>
        <source>Min. horizontal</source>
        <translation>최소 수평</translation>
    </message>
    <message>
        <source>Max. vertical</source>
        <translation>최대 수직</translation>
    </message>
    <message>
        <source>Max. horizontal</source>
        <translation>최대 수평</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum relative scaling factor in vertical direction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;수직 방향의 최소 상대 스케일 계수입니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Minimum relative scaling factor in horizontal direction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;수평 방향의 최소 상대 스케일 계수입니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum relative scaling factor in vertical direction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;수직 방향의 최대 상대 스케일 계수입니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum relative scaling factor in horizontal direction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;수평 방향의 최대 상대 스케일 계수입니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Horizontal and vertical scaling are tied together to ensure uniform scaling.&lt;/p&gt;</source>
        <translation>&lt;p&gt;균일한 스케일링이 되도록 수평과 수직 스케일링이 연동됩니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify the polarity of the edges in the image.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;b&gt;극성:&lt;/b&gt; 패턴의 에지가 모델의 에지와 같은 극성이어야 하는지 지정합니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin: 0 6 0 8;"&gt;&lt;span style=" font-size:12pt; font-weight:600;"&gt;Polarity explained&lt;/span&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;Same polarity as template.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;Same polarity as template or globally inverted.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_inverted.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;Ignore contrast of individual edges.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_inverted.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_gradient.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style="margin: 0 6 0 8;"&gt;&lt;span style=" font-size:12pt; font-weight:600;"&gt;극성 설명&lt;/span&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;모델과 패턴의 극성이 같습니다.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;모델과 패턴의 극성이 같거나 반전되어 있습니다.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_inverted.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;p style="margin: 7 6 0 8;"&gt;극성을 무시합니다. 모든 극성의 에지를 검출합니다.&lt;/p&gt;&lt;p style="margin: 5 6 0 8;"&gt;&lt;table border="0" cellpadding="0" cellspacing="0"&gt;&lt;tr&gt;&lt;td width="40"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;img src=":/matching/resource/icons/arrows_blue_11x32.svg"/&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_same_polarity.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_inverted.svg"/&gt;&lt;/td&gt;&lt;td width="19"&gt;&lt;/td&gt;&lt;td width="46"&gt;&lt;img src=":/matching/resource/icons/tooltip_polarity_gradient.svg"/&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search Angle: Specify the orientation relative to the template image.</source>
        <translation>&lt;b&gt;검출 각도:&lt;/b&gt; 패턴이 모델에서 얼마나 회전해도 검출되는지 각도로 지정합니다.</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>목표</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>허용 오차</translation>
    </message>
    <message>
        <source>&lt;p&gt;Accepted search angle relative to the template image in degrees.&lt;/p&gt;</source>
        <translation>&lt;p&gt;패턴이 모델에서 회전할 수 있는 각도(도)입니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Accepted search angle tolerance relative to the template image in degrees.&lt;/p&gt;</source>
        <translation>&lt;p&gt;목표 각도의 허용 오차(도)입니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Execution Settings</source>
        <translation>실행 설정</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Specify the maximum number of matching patterns to be found, a minimum score for an object to be considered a matching pattern, and a timeout after which execution is stopped. These options are available after clicking the &lt;span style=" font-weight:600;"&gt;Teach &lt;/span&gt;button.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;찾을 최대 일치 수, 물체를 일치로 간주할 최소 점수, 실행을 멈출 시간 제한을 지정합니다. 이 옵션은 &lt;span style=" font-weight:600;"&gt;티치&lt;/span&gt; 버튼을 클릭한 후에 사용할 수 있습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>일치 수</translation>
    </message>
    <message>
        <source>&lt;p&gt;Maximum number of matching patterns to be found.&lt;/p&gt;</source>
        <translation>&lt;p&gt;찾을 최대 일치 수입니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Search for unlimited number of matches.&lt;/p&gt;</source>
        <translation>&lt;p&gt;일치 수에 제한 없이 검색합니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>무제한</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>점수</translation>
    </message>
    <message>
        <source>&lt;p&gt;Measure of similarity between the model and the object located in the seatch images in a range from 0.0 to 1.0.&lt;/p&gt;</source>
        <translation>&lt;p&gt;모델과 검색 이미지에서 찾은 물체 사이의 유사도(0.0~1.0)입니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>시간 제한</translation>
    </message>
    <message>
        <source>&lt;p&gt;Period of time in seconds after which execution of the Lumet is stopped.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lumet 실행을 중지하기까지의 시간(초)입니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;No timeout to automatically stop Lumet execution.&lt;/p&gt;</source>
        <translation>&lt;p&gt;사용하면 Lumet 실행이 지정한 시간 제한 후에 자동으로 멈추지 않습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No timeout</source>
        <translation>시간 제한 없음</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Use Polarity</source>
        <translation>동일</translation>
    </message>
    <message>
        <source>Ignore Global Polarity</source>
        <translation>동일 및 반전</translation>
    </message>
    <message>
        <source>Ignore Local Polarity</source>
        <translation>극성 무시</translation>
    </message>
    <message>
        <source>No scaling</source>
        <translation>스케일링 없음</translation>
    </message>
    <message>
        <source>Isotropic scaling</source>
        <translation>등방성 스케일링</translation>
    </message>
    <message>
        <source>Anisotropic scaling</source>
        <translation>이방성 스케일링</translation>
    </message>
    <message>
        <source>No model has been taught yet.</source>
        <translation>아직 모델을 티치하지 않았습니다.</translation>
    </message>
    <message>
        <source>Teaching was completed successfully.</source>
        <translation>티치가 성공적으로 완료되었습니다.</translation>
    </message>
    <message>
        <source>Changes have been made that require teaching. To teach the new model, click the &lt;b&gt;Teach&lt;/b&gt; button.</source>
        <translation>티치가 필요한 변경 사항이 있습니다. 새 모델을 티치하려면 &lt;b&gt;티치&lt;/b&gt; 버튼을 클릭하십시오.</translation>
    </message>
    <message>
        <source>You have loaded an image but haven't marked any pixels.</source>
        <translation>이미지를 불러왔지만 픽셀을 표시하지 않았습니다.</translation>
    </message>
    <message>
        <source>Teaching canceled.</source>
        <translation>티치가 취소되었습니다.</translation>
    </message>
    <message>
        <source>Teaching failed.</source>
        <translation>티치에 실패했습니다.</translation>
    </message>
    <message>
        <source>The image and/or the markings are different from the model currently trained. To create a model with the current settings, click the &lt;b&gt;Teach&lt;/b&gt; button.</source>
        <translation>이미지 또는 표시가 티치된 모델과 다릅니다. 현재 설정으로 모델을 만들려면 &lt;b&gt;티치&lt;/b&gt; 버튼을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Please grab a live image or read an image from disk first.</source>
        <translation>먼저 라이브 이미지를 가져오거나 디스크에서 이미지를 읽으십시오.</translation>
    </message>
    <message>
        <source>Please select a region first.</source>
        <translation>먼저 영역을 선택하십시오.</translation>
    </message>
    <message>
        <source>Could not open the image file %1</source>
        <translation>이미지 파일 %1을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <source>Open Image</source>
        <comment>file dialog title</comment>
        <translation>이미지 열기</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <comment>file dialog: supported extensions</comment>
        <translation>이미지 파일 (*.png *.jpg *.bmp)</translation>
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
        <translation>프레임</translation>
    </message>
    <message>
        <source>How to Use the Measurements Basic Lumet</source>
        <translation>Measurements Basic Lumet 사용 방법</translation>
    </message>
    <message>
        <source>1. Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image or click the &lt;b&gt;Open File&lt;/b&gt; button to load an existing image.&lt;br&gt;
2. ...&lt;br&gt;</source>
        <translation>1. &lt;b&gt;단일 촬영&lt;/b&gt; 버튼을 클릭하여 이미지를 가져오거나(레시피가 실행 중이어야 함) &lt;b&gt;이미지 열기&lt;/b&gt; 버튼을 클릭하여 기존 이미지를 엽니다.&lt;br&gt;
2. 측정할 에지 위에 사각형을 배치합니다.&lt;br&gt;
3. 필요에 따라 검출 설정을 조정합니다.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Rectangle Settings</source>
        <translation>사각형 설정</translation>
    </message>
    <message>
        <source>&lt;p&gt;The following settings allow the user to change the rectangle found in the model.&lt;/p&gt;</source>
        <translation>&lt;p&gt;사각형의 위치, 방향 및 크기를 조정합니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>행</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>열</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>각도</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Defines the row coordinate of the center of the rectangle. The value range (in pixels) depends on the size of the image.</source>
        <translation>사각형 중심의 행 좌표입니다. 값 범위(픽셀 단위)는 이미지 크기에 따라 다릅니다.</translation>
    </message>
    <message>
        <source>Defines the column coordinate of the center of the rectangle. The value range (in pixels) depends on the size of the image. </source>
        <translation>사각형 중심의 열 좌표입니다. 값 범위(픽셀 단위)는 이미지 크기에 따라 다릅니다. </translation>
    </message>
    <message>
        <source>Angle between the horizontal axis (pointing to the right) and the major axis of the rectangle.</source>
        <translation>수평 축(오른쪽 방향)과 사각형의 장축 사이의 각도입니다.</translation>
    </message>
    <message>
        <source>Defines the length of the major axis of the rectangle. The value range (in pixels) depends on the size of the image.</source>
        <translation>사각형 장축의 길이입니다. 값 범위(픽셀 단위)는 이미지 크기에 따라 다릅니다.</translation>
    </message>
    <message>
        <source>Defines the length of the minor axis of the rectangle. The value range (in pixels) depends on the size of the image.</source>
        <translation>사각형의 너비(단축)입니다. 값 범위(픽셀 단위)는 이미지 크기에 따라 다릅니다.</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Detection Settings</source>
        <translation>검출 설정</translation>
    </message>
    <message>
        <source>&lt;p&gt;The following settings allow the user to change the detection settings.&lt;/p&gt;</source>
        <translation>&lt;p&gt;필요에 따라 에지 검출을 구성합니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>평활화</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>임계값</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>에지 전환</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Apply Gaussian filtering to smooth the profile values.</source>
        <translation>가우시안 필터를 적용하여 그레이 값 프로파일을 평활화합니다.</translation>
    </message>
    <message>
        <source>Define a threshold to detect only the desired edges.</source>
        <translation>일정 강도 이상의 에지만 검출하도록 임계값을 정의합니다.</translation>
    </message>
    <message>
        <source>Specify which edge transitions to detect.</source>
        <translation>검출할 에지 전환을 지정합니다.</translation>
    </message>
    <message>
        <source>Specify the edges that you want to select.</source>
        <translation>선택할 에지를 지정합니다.</translation>
    </message>
    <message>
        <source>GET_HELP</source>
        <translation>GET_HELP</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Measurements Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>측정 Basic</translation>
    </message>
    <message>
        <source>All</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>Dark to light</source>
        <translation>어두움에서 밝음</translation>
    </message>
    <message>
        <source>Light to dark</source>
        <translation>밝음에서 어두움</translation>
    </message>
    <message>
        <source>First</source>
        <translation>처음</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>마지막</translation>
    </message>
    <message>
        <source>Strongest</source>
        <translation>가장 강함</translation>
    </message>
    <message numerus="yes">
        <source>Detected %n edges.</source>
        <translation>
            <numerusform>%n개의 전환이 검출되었습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Teaching failed.</source>
        <translation>측정에 실패했습니다.</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>이미지 없음</translation>
    </message>
    <message>
        <source>The length of the measurement rectangle is too small regarding the current smoothing.</source>
        <translation>측정 사각형의 길이가 현재 평활화 값에 비해 너무 짧습니다.</translation>
    </message>
    <message>
        <source>Open Image</source>
        <comment>file dialog title</comment>
        <translation>이미지 열기</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <comment>file dialog: supported extensions</comment>
        <translation>이미지 파일 (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Could not open the image file %1</source>
        <translation>이미지 파일 %1을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <source>The settings could not be applied.</source>
        <translation>설정을 적용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::QrCodeEditorBasic</name>
    <message>
        <source>QR Code Reader Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>QR 코드 리더 Basic</translation>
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
        <translation>QR 코드 리더 Pro</translation>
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
        <translation>프레임</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Region Morphology</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>영역 형태학</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>열림</translation>
    </message>
    <message>
        <source>Closing</source>
        <translation>닫힘</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>침식</translation>
    </message>
    <message>
        <source>Dilation</source>
        <translation>팽창</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>채우기</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetRegionMorphology</translation>
    </message>
    <message>
        <source>Specify the radius of the circular region in pixels.</source>
        <translation>원형 영역의 반지름을 픽셀 단위로 지정하십시오.</translation>
    </message>
    <message>
        <source>Specify the width of the rectangular region in pixels.</source>
        <translation>직사각형 영역의 너비를 픽셀 단위로 지정하십시오.</translation>
    </message>
    <message>
        <source>Specify the height of the rectangular region in pixels. </source>
        <translation>직사각형 영역의 높이를 픽셀 단위로 지정하십시오.</translation>
    </message>
    <message>
        <source>Morphology Operations</source>
        <translation>형태학 연산</translation>
    </message>
    <message>
        <source>Using the morphology operations, you can adjust the size and shape of a region.</source>
        <translation>형태학 연산을 사용하여 영역의 크기와 모양을 변경합니다.</translation>
    </message>
    <message>
        <source>Mask Shape</source>
        <translation>마스크 모양</translation>
    </message>
    <message>
        <source>You can specify the shape of the mask used for morphology operations.</source>
        <translation>형태학 연산에 사용할 마스크의 모양을 지정하십시오.</translation>
    </message>
    <message>
        <source>Circular</source>
        <translation>원형</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>반지름</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>직사각형</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Region Splitting</source>
        <translation>영역 분할</translation>
    </message>
    <message>
        <source>Specify whether you want to turn connected components of a region into separate regions.</source>
        <translation>영역의 연결 요소를 별도의 영역으로 나눌지 지정하십시오.</translation>
    </message>
    <message>
        <source>Split regions</source>
        <translation>영역 분할</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::RegionSelectionEditor</name>
    <message>
        <source>Frame</source>
        <translation>프레임</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Region Selection</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>영역 선택</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>픽셀</translation>
    </message>
    <message>
        <source>Square Millimeters</source>
        <translation>제곱밀리미터</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetRegionSelection</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>면적</translation>
    </message>
    <message>
        <source>Specify the minimum and maximum area of the regions you want to select.</source>
        <translation>선택할 영역의 최소 및 최대 면적을 지정하십시오.</translation>
    </message>
    <message>
        <source>Enable filtering by area size.</source>
        <translation>면적 크기로 필터링을 사용합니다.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Select the unit for the area size.</source>
        <translation>면적 크기의 단위를 선택하십시오.</translation>
    </message>
    <message>
        <source>Minimum size of the region in pixels or meters.</source>
        <translation>영역의 최소 크기(픽셀 또는 제곱미터).</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>최소</translation>
    </message>
    <message>
        <source>Maximum size of the region in pixels or meters.</source>
        <translation>영역의 최대 크기(픽셀 또는 제곱미터).</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>최대</translation>
    </message>
    <message>
        <source>The area has no upper limit.</source>
        <translation>면적에 상한이 없습니다.</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>제한 없음</translation>
    </message>
    <message>
        <source>Roundness</source>
        <translation>원형도</translation>
    </message>
    <message>
        <source>Specify the minimum and maximum roundness of the regions you want to select.</source>
        <translation>선택할 영역의 최소 및 최대 원형도를 지정하십시오.</translation>
    </message>
    <message>
        <source>Enable filtering by roundness.</source>
        <translation>원형도로 필터링을 사용합니다.</translation>
    </message>
    <message>
        <source>Minimum roundness of the region.</source>
        <translation>영역의 최소 원형도.</translation>
    </message>
    <message>
        <source>Maximum roundness of the region.</source>
        <translation>영역의 최대 원형도.</translation>
    </message>
    <message>
        <source>Rectangularity</source>
        <translation>직사각형도</translation>
    </message>
    <message>
        <source>Specify the minimum and maximum rectangularity of the regions you want to select.</source>
        <translation>선택할 영역의 최소 및 최대 직사각형도를 지정하십시오.</translation>
    </message>
    <message>
        <source>Enable filtering by rectangularity.</source>
        <translation>직사각형도로 필터링을 사용합니다.</translation>
    </message>
    <message>
        <source>Minimum rectangularity of the region.</source>
        <translation>영역의 최소 직사각형도.</translation>
    </message>
    <message>
        <source>Maximum rectangularity of the region.</source>
        <translation>영역의 최대 직사각형도.</translation>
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
        <translation>템플릿 매칭 Basic</translation>
    </message>
    <message>
        <source>How to Use the Template Matching Basic Lumet</source>
        <comment>header of tool how</comment>
        <translation>템플릿 매칭 Basic Lumet 사용 방법</translation>
    </message>
    <message>
        <source>1. Click the &lt;b&gt;Single Shot&lt;/b&gt; button to grab an image (recipe must be running) or the &lt;b&gt;Open Image&lt;/b&gt; button to open an existing image.&lt;br&gt;2. Mark the contours of an object in the image to define a pattern matching model.&lt;br&gt;3. Click the &lt;b&gt;Teach&lt;/b&gt; button to teach the model. &lt;br&gt;4. If required, set the reference point manually.&lt;br&gt;5. Use the model on some test images and inspect the results in the pin data view.&lt;br&gt;6. If necessary, adjust the template settings to improve the results.</source>
        <comment>text of tool howto</comment>
        <translation>1. &lt;b&gt;단일 촬영&lt;/b&gt; 버튼을 클릭하여 이미지를 가져오거나(레시피가 실행 중이어야 함) &lt;b&gt;이미지 열기&lt;/b&gt; 버튼을 클릭하여 기존 이미지를 엽니다.&lt;br&gt;2. 이미지에서 물체의 윤곽을 표시하여 템플릿 매칭 모델을 정의합니다.&lt;br&gt;3. &lt;b&gt;티치&lt;/b&gt; 버튼을 클릭하여 모델을 티치합니다.&lt;br&gt;4. 필요하면 참조점을 수동으로 설정합니다.&lt;br&gt;5. 몇 개의 테스트 이미지에 모델을 사용하고 핀 데이터 보기에서 결과를 확인합니다.&lt;br&gt;6. 필요하면 모델 설정을 조정하여 결과를 개선합니다.</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::ThresholdAbsoluteEditor</name>
    <message>
        <source>Frame</source>
        <translation>프레임</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Absolute Thresholding Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>절대 임계값 처리 Basic</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetAbsoluteThresholding</translation>
    </message>
    <message>
        <source>Absolute Threshold</source>
        <translation>임계값</translation>
    </message>
    <message>
        <source>Pixels within a gray value range will be selected for the output region.</source>
        <translation>이미지를 영역으로 분할할 그레이 값 범위를 지정하십시오.</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>하한 임계값</translation>
    </message>
    <message>
        <source>Minimum gray value to be included in the output region.</source>
        <translation>출력 영역에는 그레이 값이 이 값 이상인 모든 픽셀이 포함됩니다.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>상한 임계값</translation>
    </message>
    <message>
        <source>Maximum gray value to be included in the output region.</source>
        <translation>출력 영역에는 그레이 값이 이 값 이하인 모든 픽셀이 포함됩니다.</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::ThresholdAutoEditor</name>
    <message>
        <source>Frame</source>
        <translation>프레임</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Auto Thresholding Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>자동 임계값 처리 Basic</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>밝음</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>어두움</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetAutoThresholding</translation>
    </message>
    <message>
        <source>Auto Threshold</source>
        <translation>극성</translation>
    </message>
    <message>
        <source>Specify whether to output the dark or the light part of the image.</source>
        <translation>이미지의 어두운 부분과 밝은 부분 중 어느 것을 출력할지 지정하십시오.</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>극성</translation>
    </message>
    <message>
        <source>The polarity indicates whether dark or light pixels are included in the resulting region.</source>
        <translation>극성은 출력 영역에 어두운 픽셀과 밝은 픽셀 중 어느 것이 포함되는지를 나타냅니다.</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::ThresholdRelativeEditor</name>
    <message>
        <source>Frame</source>
        <translation>프레임</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Relative Thresholding Basic</source>
        <comment>title of this tool as used in message boxes</comment>
        <translation>상대 임계값 처리 Basic</translation>
    </message>
    <message>
        <source>Lighter</source>
        <translation>더 밝음</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>더 어두움</translation>
    </message>
    <message>
        <source>Similar</source>
        <translation>유사</translation>
    </message>
    <message>
        <source>Darker or lighter</source>
        <translation>더 어둡거나 더 밝음</translation>
    </message>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as &apos;translation&apos; here</comment>
        <translation>vantixLumetRelativeThresholding</translation>
    </message>
    <message>
        <source>Relative Threshold</source>
        <translation>상대 임계값 처리 Basic Lumet 사용 방법</translation>
    </message>
    <message>
        <source>1. Specify a Filter size for generating a low-pass filtered image as the reference image.&lt;br&gt;
2. Specify the Relative threshold to segment the input image relative to the reference image.&lt;br&gt;
3. Specify the Polarity to define which pixels to include in the resulting region.</source>
        <translation>1. 참조 이미지로 사용할 저역 통과 필터 이미지를 생성하기 위한 필터 크기를 지정합니다.&lt;br&gt;
2. 출력 영역에 포함할 픽셀을 정하는, 참조 이미지에 대한 임계값을 지정합니다.&lt;br&gt;
3. 출력 영역에 포함할 픽셀을 정의하는 극성을 지정합니다.</translation>
    </message>
    <message>
        <source>Filter Size</source>
        <translation>필터 크기</translation>
    </message>
    <message>
        <source>Minimum gray value to be included in the output region.</source>
        <translation>입력 이미지는 여기에서 지정한 크기의 정사각형 평균 필터로 필터링됩니다.</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>상대 임계값</translation>
    </message>
    <message>
        <source>Maximum gray value to be included in the output region.</source>
        <translation>출력 영역에 포함할 픽셀을 정하는, 참조 이미지에 대한 임계값을 지정하십시오.</translation>
    </message>
    <message>
        <source>Polarity</source>
        <translation>극성</translation>
    </message>
    <message>
        <source>Dark: Pixels with gray values below or equal the threshold (relative image  – threshold) are included. 

Light: Pixels with gray values above or equal (relative image  – threshold) are segmented. 

Similar: Pixels with gray values in the range of (relative image  – threshold) to (relative image  + threshold) are included. 

Different: Pixels with gray values below or equal (relative image  – threshold) or above or equal (relative image  + threshold) are included. </source>
        <translation>극성은 참조 이미지를 기준으로 어떤 픽셀이 출력 영역에 포함되는지를 나타냅니다.</translation>
    </message>
</context>
<context>
    <name>Vantix::DataProcessingGui::Core::HelpLink</name>
    <message>
        <source>Copy Link Location</source>
        <translation>링크 위치 복사</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::ToolCall</name>
    <message>
        <source>The tool reported an error:
%1</source>
        <translation>도구에서 오류를 보고했습니다.
%1</translation>
    </message>
    <message>
        <source>The tool reported an unknown error.</source>
        <translation>도구에서 알 수 없는 오류를 보고했습니다.</translation>
    </message>
    <message numerus="yes">
        <source>The tool failed %n more time(s) since.</source>
        <translation>
            <numerusform>그 후 도구가 %n번 더 실패했습니다.</numerusform>
        </translation>
    </message>
</context>
</TS>
