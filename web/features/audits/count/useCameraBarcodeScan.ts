import { useEffect, useRef, useState, type RefObject } from 'react';
import { translate } from '../../../core/i18n/translate';
import { repeatFilter } from '../../../core/scan/repeatFilter';

export const CAMERA_BARCODE_FORMATS = ['code_128', 'ean_13', 'ean_8', 'upc_a', 'upc_e', 'code_39', 'qr_code'];
const POLL_MS = 350;

interface DetectedBarcode {
  rawValue: string;
}
interface BarcodeDetectorLike {
  detect(source: HTMLVideoElement): Promise<DetectedBarcode[]>;
}
type BarcodeDetectorClass = new (options: { formats: string[] }) => BarcodeDetectorLike;

const cameraText = (key: string) => translate('inventory', `scanner.camera.${key}`);

/** Codes read by the device camera while enabled; a code held in view is accepted again every 2 seconds. */
export function useCameraBarcodeScan(videoRef: RefObject<HTMLVideoElement | null>, enabled: boolean, onCode: (code: string) => void) {
  const [error, setError] = useState('');
  const [running, setRunning] = useState(false);
  const latestOnCode = useRef(onCode);
  latestOnCode.current = onCode;

  useEffect(() => {
    if (!enabled) return;
    setError('');
    const Detector = (globalThis as { BarcodeDetector?: BarcodeDetectorClass }).BarcodeDetector;
    if (!Detector) {
      setError(cameraText('noScanning'));
      return;
    }
    if (!navigator.mediaDevices?.getUserMedia) {
      setError(cameraText('none'));
      return;
    }
    let stopped = false;
    let stream: MediaStream | null = null;
    let timer: ReturnType<typeof setInterval> | undefined;
    const video = videoRef.current;
    const isNewScan = repeatFilter();
    const start = async () => {
      try {
        stream = await navigator.mediaDevices.getUserMedia({ video: { facingMode: { ideal: 'environment' } }, audio: false });
        if (stopped || !video) {
          stream.getTracks().forEach((track) => track.stop());
          return;
        }
        video.srcObject = stream;
        await video.play();
        setRunning(true);
        const detector = new Detector({ formats: CAMERA_BARCODE_FORMATS });
        timer = setInterval(() => {
          if (!videoRef.current) return;
          detector
            .detect(videoRef.current)
            .then((found) => {
              for (const result of found) {
                const code = result.rawValue.trim();
                if (code && isNewScan(code)) latestOnCode.current(code);
              }
            })
            .catch(() => undefined);
        }, POLL_MS);
      } catch (failure) {
        if (stopped) return;
        setError(failure instanceof DOMException && failure.name === 'NotAllowedError' ? cameraText('denied') : cameraText('couldNotStart'));
      }
    };
    void start();
    return () => {
      stopped = true;
      clearInterval(timer);
      stream?.getTracks().forEach((track) => track.stop());
      if (video) video.srcObject = null;
      setRunning(false);
    };
  }, [enabled, videoRef]);

  return { error, running };
}
