import { repText } from './repText';

export function repStatusLabel(status: string): string {
  return repText(`status.${status}`, { defaultValue: status });
}
