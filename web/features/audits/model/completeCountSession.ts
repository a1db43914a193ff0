import { translate } from '../../../core/i18n/translate';
import { countProgress } from './countProgress';
import type { CountSession } from './CountSession';

export function completeCountSession(session: CountSession, now: Date): CountSession {
  if (!countProgress(session).complete) throw new Error(translate('audit', 'errors.countEveryProduct'));
  return { ...session, status: 'Completed', completedAt: now.toISOString() };
}
