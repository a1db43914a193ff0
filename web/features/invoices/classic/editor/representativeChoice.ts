import type { EditorState } from './EditorState';
import type { NameSuggestion } from './NameSuggestion';

type RepresentativeFields = Pick<EditorState, 'repName' | 'repEmail' | 'repUsername'>;

/**
 * A representative chosen in the editor is credited with their own fields: a saved representative or a
 * typed name has no account, so the signed-in user's user name stays only with the auto-filled account.
 */
export function pickedRepresentative(picked: NameSuggestion): RepresentativeFields {
  return { repName: picked.name, repEmail: picked.email ?? '', repUsername: '' };
}

export function typedRepresentative(repName: string): Omit<RepresentativeFields, 'repEmail'> {
  return { repName, repUsername: '' };
}
