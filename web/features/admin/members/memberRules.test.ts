// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { APIClientError } from '../../../core/api/APIClientError';
import type { WorkspaceRole } from '../../../core/roles/WorkspaceRole';
import { memberDisplayName, memberSecondaryLine } from './memberNames';
import { isLastOwnerError, isValidInviteEmail, wouldRemoveLastOwner, type MemberChange } from './memberRules';
import { rosterWorkspaceId } from './rosterWorkspaceId';
import type { WorkspaceMember } from './workspaceMember';

const member = (user_id: string, role: WorkspaceRole, fields: Partial<WorkspaceMember> = {}): WorkspaceMember => ({ user_id, role, ...fields });

describe('memberDisplayName and memberSecondaryLine', () => {
  it.each<[string, WorkspaceMember, string, string | undefined]>([
    ['a full record', member('u1', 'owner', { display_name: ' Olivia Owner ', username: 'olivia', email: ' olivia@shop.example ' }), 'Olivia Owner', 'olivia@shop.example'],
    ['a blank display name', member('u2', 'staff', { display_name: '   ', username: 'sam.staff', email: 'sam@shop.example' }), 'sam.staff', 'sam@shop.example'],
    ['a null display name and no username', member('u3', 'staff', { display_name: null, email: 'bob@shop.example' }), 'bob@shop.example', undefined],
    ['only a user id', member('u4', 'read_only'), 'u4', undefined],
    ['blanks everywhere', member('u5', 'admin', { display_name: ' ', username: ' ', email: ' ' }), 'u5', undefined],
  ])('%s', (_, entry, name, secondary) => {
    expect(memberDisplayName(entry)).toBe(name);
    expect(memberSecondaryLine(entry)).toBe(secondary);
  });
});

describe('wouldRemoveLastOwner', () => {
  const oneOwner = [member('o1', 'owner'), member('a1', 'admin'), member('s1', 'staff')];
  const twoOwners = [member('o1', 'owner'), member('o2', 'owner'), member('s1', 'staff')];
  const remove: MemberChange = { kind: 'remove' };
  const demote = (nextRole: WorkspaceRole): MemberChange => ({ kind: 'demote', nextRole });
  it.each<[string, WorkspaceMember[], string, MemberChange, boolean]>([
    ['removing the sole owner', oneOwner, 'o1', remove, true],
    ['demoting the sole owner to admin', oneOwner, 'o1', demote('admin'), true],
    ['demoting the sole owner to read only', oneOwner, 'o1', demote('read_only'), true],
    ['the sole owner to owner again', oneOwner, 'o1', demote('owner'), false],
    ['removing one of two owners', twoOwners, 'o1', remove, false],
    ['demoting the other of two owners', twoOwners, 'o2', demote('staff'), false],
    ['removing a member who is no owner', oneOwner, 's1', remove, false],
    ['a user id not in the list', oneOwner, 'nobody', remove, false],
  ])('%s: %s', (_, members, userId, change, expected) => {
    expect(wouldRemoveLastOwner(members, userId, change)).toBe(expected);
  });
});

describe('isValidInviteEmail', () => {
  it.each<[string, boolean]>([
    ['bob@example.com', true],
    ['a.b+c@mail.shop.example', true],
    ['', false],
    ['bob@example', false],
    ['bob@@example.com', false],
    ['bob@ex@ample.com', false],
    ['@example.com', false],
    ['bob@.example.com', false],
    ['bob@example.com.', false],
    ['bob@example..com', false],
    ['bob @example.com', false],
    ['bob@exam\tple.com', false],
    [' bob@example.com', false],
  ])('%j: %s', (text, valid) => {
    expect(isValidInviteEmail(text)).toBe(valid);
  });
});

describe('isLastOwnerError', () => {
  it.each<[string, unknown, boolean]>([
    ['the 409 last_owner answer', new APIClientError('A workspace needs an owner.', 409, 'last_owner'), true],
    ['another 409', new APIClientError('Taken.', 409, 'conflict'), false],
    ['last_owner with another status', new APIClientError('Odd.', 422, 'last_owner'), false],
    ['a plain error', Object.assign(new Error('x'), { statusCode: 409, errorCode: 'last_owner' }), false],
    ['nothing', undefined, false],
  ])('%s: %s', (_, error, expected) => {
    expect(isLastOwnerError(error)).toBe(expected);
  });
});

describe('rosterWorkspaceId', () => {
  const workspace = (id: string) => ({ id, name: id, slug: id, role: 'owner' });
  it.each<[string, ReturnType<typeof workspace>[], string | null, boolean, string | null]>([
    ['a choice is needed', [workspace('a'), workspace('b')], 'a', true, null],
    ['the active one', [workspace('a'), workspace('b')], 'b', false, 'b'],
    ['the only one', [workspace('a')], null, false, 'a'],
    ['several and none active', [workspace('a'), workspace('b')], null, false, null],
    ['none at all', [], null, false, null],
  ])('%s', (_, workspaces, active, needsSelection, expected) => {
    expect(rosterWorkspaceId(workspaces, active, needsSelection)).toBe(expected);
  });
});
