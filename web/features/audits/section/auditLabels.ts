import type { TFunction } from 'i18next';
import { ALL_MERCHANDISE_SCOPE } from '../model/allMerchandiseScope';

const STATUS_KEYS: Record<string, string> = { 'In progress': 'status.inProgress', Completed: 'status.completed', Cancelled: 'status.cancelled' };

// The service's scope of a count over everything reads "All products"; both are shown in the user's language.
const SCOPE_KEYS: Record<string, string> = { [ALL_MERCHANDISE_SCOPE]: 'scope.all', 'All products': 'scope.allProducts' };

export const scopeLabel = (t: TFunction, scope: string): string => (SCOPE_KEYS[scope] ? t(SCOPE_KEYS[scope]) : scope);

export const statusLabel = (t: TFunction, status: string): string => (STATUS_KEYS[status] ? t(STATUS_KEYS[status]) : status);

/** `in-progress`, `completed`, `cancelled`. */
export const statusModifier = (status: string): string => status.toLowerCase().replace(/ /g, '-');
