import { invoke } from './hostBridge';

/** Sets the web view's own zoom factor (1 is 100 %). */
export async function setZoom(factor: number): Promise<void> {
  await invoke<null>('plugin:webview|set_webview_zoom', { value: factor });
}
