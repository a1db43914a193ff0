import type { TFunction } from 'i18next';
import { ALL_MERCHANDISE_SCOPE } from '../model/allMerchandiseScope';

const STATUS_KEYS: Record<string, string> = { 'In progress': 'status.inProgress', Completed: 'status.completed', Cancelled: 'status.cancelled' };

export const scopeLabel = (t: TFunction, scope: string): string => (scope === ALL_MERCHANDISE_SCOPE ? t('scope.all') : scope);

export const statusLabel = (t: TFunction, status: string): string => (STATUS_KEYS[status] ? t(STATUS_KEYS[status]) : status);

/** `in-progress`, `completed`, `cancelled`. */
export const statusModifier = (status: string): string => status.toLowerCase().replace(/ /g, '-');
