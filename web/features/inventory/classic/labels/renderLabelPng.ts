import { loadQrCode } from '../../../../core/lazy/loadQrCode';
import type { ClassicProduct } from '../api/ClassicProduct';
import { labelMetaLines } from './labelLines';

export const LABEL_WIDTH = 732;
export const LABEL_HEIGHT = 342;
const QR_SIZE = 240;
const MARGIN = 20;
const TEXT_X = MARGIN + QR_SIZE + 24;
const TEXT_WIDTH = LABEL_WIDTH - TEXT_X - MARGIN;

function canvasOf(width: number, height: number): HTMLCanvasElement {
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  return canvas;
}

/** One label for the label printer: the serial's QR code on the left, name, serial and details beside it, as PNG bytes. */
export async function renderLabelPng(serial: string, product: ClassicProduct, index: number): Promise<Uint8Array> {
  const QRCode = await loadQrCode();
  const qr = canvasOf(QR_SIZE, QR_SIZE);
  await QRCode.toCanvas(qr, serial, { errorCorrectionLevel: 'M', margin: 1, width: QR_SIZE, color: { dark: '#000000', light: '#ffffff' } });

  const canvas = canvasOf(LABEL_WIDTH, LABEL_HEIGHT);
  const context = canvas.getContext('2d');
  if (!context) throw new Error('Canvas 2D context is not available');
  context.fillStyle = '#ffffff';
  context.fillRect(0, 0, LABEL_WIDTH, LABEL_HEIGHT);
  context.drawImage(qr, MARGIN, (LABEL_HEIGHT - QR_SIZE) / 2, QR_SIZE, QR_SIZE);

  context.fillStyle = '#000000';
  context.textBaseline = 'alphabetic';
  // A line wider than the column is narrowed to fit by the maximum width, never cut.
  const line = (text: string, font: string, y: number) => {
    context.font = font;
    context.fillText(text, TEXT_X, y, TEXT_WIDTH);
  };
  const [sku, model, unit] = labelMetaLines(product, index);
  line(product.name, 'bold 34px sans-serif', 60);
  line(serial, 'bold 28px monospace', 110);
  line(sku, '22px sans-serif', 165);
  line(model, '22px sans-serif', 200);
  line(unit, '22px sans-serif', 235);

  const blob = await new Promise<Blob | null>((resolve) => canvas.toBlob(resolve, 'image/png'));
  if (!blob) throw new Error('Failed to render the label image');
  return new Uint8Array(await blob.arrayBuffer());
}
