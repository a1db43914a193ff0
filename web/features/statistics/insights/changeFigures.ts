import { translate } from '../../../core/i18n/translate';

export const changePercent = (current: number, previous: number): number | null => (previous > 0 ? ((current - previous) / previous) * 100 : null);

export const formatChange = (percent: number): string => `${percent > 0 ? '+' : ''}${percent.toFixed(1)}%`;

export function changeText(current: number, previous: number): string {
  const percent = changePercent(current, previous);
  if (percent !== null) return formatChange(percent);
  return current > 0 ? translate('statistics', 'change.new') : '—';
}
