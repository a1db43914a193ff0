import type { ActivityRow, UnnamedActor } from '../../../core/demo/ActivityRow';
import { localDateIso } from '../../../core/dates/localDateIso';
import { normalizeUtcTimestamp } from '../../../core/dates/normalizeUtcTimestamp';
import type { ActivityLogEntry } from '../model/ActivityLogEntry';

const UUID = /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/i;
const API_KEY = /^api[-_ ]?key/i;

// The row's own texts are US English; the dashboard shows a log row in the interface's language (activityRowTexts).
const CLOCK_TODAY = new Intl.DateTimeFormat('en-US', { hour: '2-digit', minute: '2-digit' });
const DAY = new Intl.DateTimeFormat('en-US', { month: 'short', day: 'numeric' });
const CLOCK = new Intl.DateTimeFormat('en-US', { hour: 'numeric', minute: '2-digit' });

const ENTITY_LABELS: Record<string, string> = { TenantInventory: 'Product', ProductCategory: 'Category', ApiKey: 'API key' };

const VERBS: Record<string, string> = {
  create: 'created',
  created: 'created',
  update: 'updated',
  delete: 'deleted',
  deleted: 'deleted',
  status_change: 'status changed',
  sign: 'signed',
  void: 'voided',
  send: 'sent',
};

const UNNAMED_ACTORS: Record<UnnamedActor, string> = { unknownUser: 'Unknown user', apiKey: 'API key' };

function unnamedActorOf(entry: ActivityLogEntry): UnnamedActor | undefined {
  if (entry.actor_name) return undefined;
  if (UUID.test(entry.actor_identity)) return 'unknownUser';
  if (API_KEY.test(entry.actor_identity)) return 'apiKey';
  return undefined;
}

function momentOf(createdAt: string): Date | undefined {
  const moment = new Date(normalizeUtcTimestamp(createdAt));
  return Number.isNaN(moment.getTime()) ? undefined : moment;
}

function timeOf(moment: Date, now: Date): string {
  if (localDateIso(moment) === localDateIso(now)) return CLOCK_TODAY.format(moment);
  return `${DAY.format(moment)}, ${CLOCK.format(moment)}`;
}

/** "payment_reminder" reads "payment reminder". */
export function actionWords(action: string): string {
  return action.replace(/_/g, ' ');
}

/** "SalesOrder" and "sales_order" both read "Sales order". */
export function entityLabel(type: string): string {
  if (ENTITY_LABELS[type]) return ENTITY_LABELS[type];
  const words = type.replace(/([a-z])([A-Z])/g, '$1 $2').replace(/_/g, ' ').trim().toLowerCase();
  return words.charAt(0).toUpperCase() + words.slice(1);
}

function referenceOf(entry: ActivityLogEntry): string {
  if (entry.entity_label) return entry.entity_label;
  return UUID.test(entry.entity_id) ? `#${entry.entity_id.slice(0, 8)}` : entry.entity_id;
}

/** An entry of the service's activity log as a line of the dashboard's table. */
export function toActivityRow(entry: ActivityLogEntry, now: Date = new Date()): ActivityRow {
  const moment = momentOf(entry.created_at);
  const unnamedActor = unnamedActorOf(entry);
  return {
    time: moment ? timeOf(moment, now) : entry.created_at,
    activity: `${entityLabel(entry.entity_type)} ${VERBS[entry.action] ?? actionWords(entry.action)}`,
    reference: referenceOf(entry),
    user: entry.actor_name || (unnamedActor ? UNNAMED_ACTORS[unnamedActor] : entry.actor_identity),
    status: 'Completed',
    entityType: entry.entity_type,
    entityId: entry.entity_id,
    ...(moment && { at: moment.toISOString() }),
    action: entry.action,
    ...(unnamedActor && { unnamedActor }),
  };
}
