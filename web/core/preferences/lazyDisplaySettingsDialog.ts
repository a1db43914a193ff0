import { lazyComponent } from '../lazy/lazyComponent';

/** The display settings dialog's code, fetched when it is first asked for. */
export const lazyDisplaySettingsDialog = lazyComponent(() => import('./DisplaySettingsDialog').then((module) => module.DisplaySettingsDialog));
