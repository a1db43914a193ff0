import { lazyComponent } from '../lazy/lazyComponent';

/** The update dialog's code, fetched when an update is first offered. */
export const lazyUpdateDialog = lazyComponent(() => import('./UpdateDialog').then((module) => module.UpdateDialog));
