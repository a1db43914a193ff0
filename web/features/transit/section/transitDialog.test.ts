// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { transitDialog, type TransitDialog } from './transitDialog';

const none = transitDialog.none;
const history = transitDialog.history('P1');
const moveFromHistory = transitDialog.move(history, { productId: 'P1' });
const moveFromHeader = transitDialog.move(none, {});
const locations: TransitDialog = { kind: 'locations' };

describe('transitDialog', () => {
  it.each<[string, TransitDialog, TransitDialog]>([
    ['a move from a product history keeps it', moveFromHistory, { kind: 'move', preset: { productId: 'P1' }, historyOf: 'P1' }],
    ['a move from the header has none under it', moveFromHeader, { kind: 'move', preset: {}, historyOf: null }],
    ['a second move from a move keeps its history', transitDialog.move(moveFromHistory, {}), { kind: 'move', preset: {}, historyOf: 'P1' }],
  ])('%s', (_, dialog, expected) => expect(dialog).toEqual(expected));

  it.each<[string, (dialog: TransitDialog) => TransitDialog, TransitDialog, TransitDialog]>([
    ['closing a move goes back to its history', transitDialog.closeMove, moveFromHistory, history],
    ['closing a move from the header closes all', transitDialog.closeMove, moveFromHeader, none],
    ['closing a move leaves a history without one', transitDialog.closeMove, history, history],
    ['closing the history closes it', transitDialog.closeHistory, history, none],
    ['closing the history under a move leaves the move', transitDialog.closeHistory, moveFromHistory, { kind: 'move', preset: { productId: 'P1' }, historyOf: null }],
    ['closing the history leaves the locations manager', transitDialog.closeHistory, locations, locations],
    ['closing the locations manager closes it', transitDialog.closeLocations, locations, none],
    ['closing the locations manager leaves a move', transitDialog.closeLocations, moveFromHeader, moveFromHeader],
  ])('%s', (_, close, dialog, expected) => expect(close(dialog)).toEqual(expected));

  it.each<[TransitDialog, string | null]>([
    [none, null],
    [history, 'P1'],
    [moveFromHistory, 'P1'],
    [moveFromHeader, null],
    [locations, null],
  ])('%j shows the history of %s', (dialog, productId) => expect(transitDialog.historyOf(dialog)).toBe(productId));
});
