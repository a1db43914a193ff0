import type { JsonObject } from '../../model/Site';

// Readers for loosely typed stored JSON: a wrong type reads as absent.

export const isObject = (value: unknown): value is JsonObject =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

export const textOrNull = (value: unknown): string | null => (typeof value === 'string' ? value : null);

/** A text holding more than blanks. */
export const nonEmptyText = (value: unknown): string | null => (typeof value === 'string' && value.trim() !== '' ? value : null);

export const trimmedText = (value: unknown): string | null => (typeof value === 'string' ? value.trim() : null);

export const listOf = (value: unknown): unknown[] => (Array.isArray(value) ? value : []);
