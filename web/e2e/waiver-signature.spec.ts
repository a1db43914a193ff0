import { expect, test } from '@playwright/test';
import { startHarness } from './support/harnessServer';

// The signature's crop for the PDF, on a real canvas: the ink found, widened by 4 pixels, scaled into
// 660 × 138 at the left edge and flush with the bottom.
let harness: Awaited<ReturnType<typeof startHarness>>;

test.beforeAll(async () => {
  harness = await startHarness('documents-harness');
});
test.afterAll(async () => harness?.close());

test('finds the ink of a corner signature and crops it into the slot', async ({ page }) => {
  await page.goto(harness.url);
  await page.waitForFunction(() => window.__QMH_SIGNATURE__ !== undefined);
  const result = await page.evaluate(async () => {
    const { inkBounds, cropSignatureImage } = window.__QMH_SIGNATURE__!;
    const pad = (draw: (context: CanvasRenderingContext2D) => void) => {
      const canvas = document.createElement('canvas');
      canvas.width = 544;
      canvas.height = 170;
      draw(canvas.getContext('2d')!);
      return canvas;
    };
    const load = (url: string) =>
      new Promise<HTMLImageElement>((resolve) => {
        const image = new Image();
        image.onload = () => resolve(image);
        image.src = url;
      });
    // A stroke in the top right corner, and one pixel too faint to count as ink.
    const corner = pad((context) => {
      context.fillStyle = '#1b2a4a';
      context.fillRect(500, 10, 20, 20);
      context.fillStyle = 'rgba(0, 0, 0, 0.05)';
      context.fillRect(5, 150, 1, 1);
    });
    const cornerImage = await load(corner.toDataURL('image/png'));
    const cropped = await load(await cropSignatureImage(corner.toDataURL('image/png')));
    const empty = await load(pad(() => undefined).toDataURL('image/png'));
    return {
      corner: inkBounds(cornerImage),
      empty: inkBounds(empty),
      croppedSize: [cropped.width, cropped.height],
      croppedInk: inkBounds(cropped),
    };
  });
  expect(result.corner).toEqual({ x: 496, y: 6, width: 28, height: 28 });
  expect(result.empty).toEqual({ x: 0, y: 0, width: 544, height: 170 });
  expect(result.croppedSize).toEqual([660, 138]);
  // The 28-pixel box fills the slot's height: the ink (20 of 28) sits 4/28 in from the left edge and the bottom.
  expect(result.croppedInk.x).toBeLessThanOrEqual(20 + 4);
  expect(result.croppedInk.y + result.croppedInk.height).toBeGreaterThanOrEqual(138 - 20 - 4);
  expect(result.croppedInk.height).toBeGreaterThan(90);
});
