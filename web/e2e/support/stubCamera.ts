/** A camera and a barcode reader the page cannot tell from real ones, steered by window flags. */
export function stubCamera() {
  const flags = window as unknown as { cameraCase?: string; detected?: string };
  const devices = navigator.mediaDevices;
  Object.defineProperty(navigator, 'mediaDevices', {
    configurable: true,
    get: () => (flags.cameraCase === 'absent' ? undefined : devices),
  });
  devices.getUserMedia = async () => {
    if (flags.cameraCase === 'denied') throw new DOMException('Permission denied', 'NotAllowedError');
    if (flags.cameraCase === 'broken') throw new DOMException('Could not start video source', 'NotReadableError');
    const canvas = document.createElement('canvas');
    canvas.width = 64;
    canvas.height = 32;
    canvas.getContext('2d')?.fillRect(0, 0, 64, 32);
    return canvas.captureStream(5);
  };
  class FakeDetector {
    async detect() {
      return flags.detected ? [{ rawValue: flags.detected }] : [];
    }
  }
  Object.defineProperty(window, 'BarcodeDetector', {
    configurable: true,
    get: () => (flags.cameraCase === 'detector' ? FakeDetector : undefined),
  });
}
