import type { TFunction } from 'i18next';
import type { ActivityRow } from '../../../core/demo/ActivityRow';
import { localDateIso } from '../../../core/dates/localDateIso';
import { actionWords, entityLabel } from '../rules/toActivityRow';

const ACTION_KEYS: Record<string, string> = {
  create: 'create',
  created: 'create',
  update: 'update',
  delete: 'delete',
  deleted: 'delete',
  status_change: 'statusChange',
  sign: 'sign',
  void: 'void',
  send: 'send',
  payment: 'payment',
};

export interface ActivityRowTexts {
  time: string;
  activity: string;
  user: string;
}

function timeText(at: string, locale: string, now: Date): string {
  const moment = new Date(at);
  if (localDateIso(moment) === localDateIso(now)) return moment.toLocaleTimeString(locale, { hour: '2-digit', minute: '2-digit' });
  return moment.toLocaleString(locale, { month: 'short', day: 'numeric', hour: 'numeric', minute: '2-digit' });
}

function activityText(entityType: string, action: string, t: TFunction): string {
  const entity = t(`activity.entities.${entityType}`, { defaultValue: entityLabel(entityType) });
  const key = ACTION_KEYS[action];
  const text = key ? t(`activity.actions.${key}`, { entity }) : t('activity.actions.other', { entity, action: actionWords(action) });
  return text.charAt(0).toUpperCase() + text.slice(1);
}

/** A row of the service's log in the interface's language (t of the dashboard's texts); a row a screen recorded keeps its texts. */
export function activityRowTexts(row: ActivityRow, t: TFunction, locale: string, now: Date): ActivityRowTexts {
  return {
    time: row.at ? timeText(row.at, locale, now) : row.time,
    activity: row.action && row.entityType ? activityText(row.entityType, row.action, t) : row.activity,
    user: row.unnamedActor ? t(`activity.${row.unnamedActor}`) : row.user,
  };
}
