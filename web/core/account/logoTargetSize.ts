export const LOGO_MAX_WIDTH = 720;
export const LOGO_MAX_HEIGHT = 360;

/** The size a logo is kept at: shrunk to fit 720 by 360, never enlarged, at least one pixel each way. */
export function logoTargetSize(naturalWidth: number, naturalHeight: number): { width: number; height: number } {
  const scale = Math.min(1, LOGO_MAX_WIDTH / naturalWidth, LOGO_MAX_HEIGHT / naturalHeight);
  return {
    width: Math.max(1, Math.round(naturalWidth * scale)),
    height: Math.max(1, Math.round(naturalHeight * scale)),
  };
}
