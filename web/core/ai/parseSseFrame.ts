import type { ChatFrame } from '../session/AiClient';

const text = (value: unknown): string | undefined => (typeof value === 'string' ? value : undefined);

function frameOf(type: string | undefined, payload: Record<string, unknown>): ChatFrame | null {
  switch (type) {
    case 'token': {
      const fragment = text(payload.text);
      return fragment === undefined ? null : { type, text: fragment };
    }
    case 'tool': {
      const name = text(payload.name);
      if (name === undefined) return null;
      const info = text(payload.info);
      return info === undefined ? { type, name } : { type, name, info };
    }
    case 'confirm': {
      const draft = text(payload.draft);
      return draft === undefined ? null : { type, draft };
    }
    case 'done': {
      const summary = text(payload.summary);
      return summary === undefined ? { type } : { type, summary };
    }
    case 'error':
      return { type, code: text(payload.code) ?? 'STREAM_ERROR' };
    default:
      return null;
  }
}

/** One event-stream frame (its lines without the blank line that ends it) as a chat frame, or null. */
export function parseSseFrame(frame: string): ChatFrame | null {
  let event: string | undefined;
  const data: string[] = [];
  for (const raw of frame.split('\n')) {
    const line = raw.endsWith('\r') ? raw.slice(0, -1) : raw;
    if (!line || line.startsWith(':')) continue;
    if (line.startsWith('event:')) event = line.slice('event:'.length).trim();
    else if (line.startsWith('data:')) data.push(line.slice('data:'.length).trim());
  }
  if (data.length === 0) return null;
  let payload: unknown;
  try {
    payload = JSON.parse(data.join('\n'));
  } catch {
    return null;
  }
  if (payload === null || typeof payload !== 'object' || Array.isArray(payload)) return null;
  const fields = payload as Record<string, unknown>;
  return frameOf(event || text(fields.type), fields);
}
