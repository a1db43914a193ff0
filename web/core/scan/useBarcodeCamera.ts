import { useEffect, useRef, useState, type RefObject } from 'react';
import { repeatFilter } from './repeatFilter';

export type CameraProblem = 'unavailable' | 'noDetection' | 'denied' | 'failed';

interface DetectedBarcode {
  rawValue?: string;
}

interface BarcodeDetectorLike {
  detect(source: HTMLVideoElement): Promise<DetectedBarcode[]>;
}

type BarcodeDetectorClass = new (options: { formats: string[] }) => BarcodeDetectorLike;

export const BARCODE_FORMATS = ['ean_13', 'ean_8', 'code_128', 'upc_a', 'upc_e'];
export const DETECT_EVERY_MS = 700;

function detectorClass(): BarcodeDetectorClass | undefined {
  return (globalThis as { BarcodeDetector?: BarcodeDetectorClass }).BarcodeDetector;
}

function stopStream(stream: MediaStream | null, video: HTMLVideoElement | null) {
  stream?.getTracks().forEach((track) => track.stop());
  if (video && video.srcObject === stream) video.srcObject = null;
}

export interface BarcodeCameraOptions {
  active: boolean;
  videoRef: RefObject<HTMLVideoElement | null>;
  /** True while the caller is busy with a code: no frame is looked at then. */
  busy: () => boolean;
  onCode: (code: string) => void;
}

/**
 * Runs the rear camera into the video while active and reads barcodes from it every 700 ms, for as
 * long as the mode stays open; a code left in view counts again only after the repeat window.
 * Returns what keeps it from working.
 */
export function useBarcodeCamera({ active, videoRef, busy, onCode }: BarcodeCameraOptions): CameraProblem | null {
  const [problem, setProblem] = useState<CameraProblem | null>(null);
  const latest = useRef({ busy, onCode });
  latest.current = { busy, onCode };

  useEffect(() => {
    setProblem(null);
    if (!active) return;
    if (!navigator.mediaDevices?.getUserMedia) {
      setProblem('unavailable');
      return;
    }
    let stopped = false;
    let stream: MediaStream | null = null;
    let timer: ReturnType<typeof setInterval> | undefined;
    const video = videoRef.current;

    void (async () => {
      try {
        const started = await navigator.mediaDevices.getUserMedia({ video: { facingMode: { ideal: 'environment' } }, audio: false });
        if (stopped) {
          stopStream(started, null);
          return;
        }
        stream = started;
        if (video) {
          video.srcObject = started;
          await video.play().catch(() => undefined);
        }
      } catch (failure) {
        if (!stopped) setProblem((failure as { name?: string } | null)?.name === 'NotAllowedError' ? 'denied' : 'failed');
        return;
      }
      const Detector = detectorClass();
      if (!Detector) {
        setProblem('noDetection');
        return;
      }
      const detector = new Detector({ formats: BARCODE_FORMATS });
      const isNewScan = repeatFilter();
      timer = setInterval(() => {
        if (!video || latest.current.busy()) return;
        detector.detect(video).then(
          (codes) => {
            const code = codes[0]?.rawValue;
            if (code && !stopped && isNewScan(code)) latest.current.onCode(code);
          },
          () => undefined,
        );
      }, DETECT_EVERY_MS);
    })();

    return () => {
      stopped = true;
      clearInterval(timer);
      stopStream(stream, video);
    };
  }, [active, videoRef]);

  return problem;
}
