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
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as 'translation' here</comment>
        <translation>vantixLumetBarcodeReader</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::BarcodeEditorPro</name>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as 'translation' here</comment>
        <translation>vantixLumetBarcodeReader</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::CalibrationEditor</name>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as 'translation' here</comment>
        <translation>vantixLumetCalibration</translation>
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
    <name>Plugin::VantixLumetTroveCompanion::DataMatrixCodeEditorBasic</name>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as 'translation' here</comment>
        <translation>vantixLumetDataMatrixCodeReader</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::DataMatrixCodeEditorPro</name>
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
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::GeometricPatternMatchingEditorPro</name>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as 'translation' here</comment>
        <translation>vantixLumetGeometricPatternMatching</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::Metrology1DEditor</name>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as 'translation' here</comment>
        <translation>vantixLumetMeasurements</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::QrCodeEditorBasic</name>
    <message>
        <source>&lt;chaptername&gt;</source>
        <comment>set the KDQ mapid as 'translation' here</comment>
        <translation>vantixLumetQRCodeReader</translation>
    </message>
</context>
<context>
    <name>Plugin::VantixLumetTroveCompanion::QrCodeEditorPro</name>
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
</context>
</TS>
