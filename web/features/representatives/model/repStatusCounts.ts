import type { Representative } from './Representative';

export function repStatusCounts(representatives: readonly Pick<Representative, 'status'>[]): { all: number; Active: number; Inactive: number } {
  const active = representatives.filter((representative) => representative.status === 'Active').length;
  return { all: representatives.length, Active: active, Inactive: representatives.length - active };
}
