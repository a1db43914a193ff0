const MAX_COLOR_LENGTH = 50;

export function sanitizeColor(value: unknown): string | undefined {
  return typeof value === 'string' && value.length <= MAX_COLOR_LENGTH ? value : undefined;
}
