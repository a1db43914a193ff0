import { lazyComponent } from '../lazy/lazyComponent';

/** The session-expired dialog's code, fetched when a session first expires. */
export const lazySessionExpiredModal = lazyComponent(() => import('./SessionExpiredModal').then((module) => module.SessionExpiredModal));
