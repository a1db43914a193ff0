// The console's member calls through the real REST client against the stand-in: the shapes it reads and the
// refusals the members page words.
import { beforeEach, describe, expect, it } from 'vitest';
import { APIClientError } from '../../../core/api/APIClientError';
import { resetStandIn } from '../../../core/session/testing/resetStandIn';
import { signInToStandIn } from '../../../core/session/testing/signInToStandIn';
import { standInControl } from '../../../core/session/testing/standInControl';
import { HARBOR, NORTHWIND } from '../../../core/session/testing/standInStores';
import { changeMemberRole, inviteMember, listMembers, listPendingInvitations, removeMember, revokeInvitation } from './membersApi';
import { isLastOwnerError } from './memberRules';
import { refusalOf } from '../../../core/testing/refusalOf';

const OLIVIA = '5eed0000-0000-4000-8000-00000000b001';
const SAM = '5eed0000-0000-4000-8000-00000000b004';
const MAX = '5eed0000-0000-4000-8000-00000000b006';

const failureOf = (work: Promise<unknown>) => refusalOf(work, APIClientError);

const roleOf = async (workspaceId: string, userId: string) => (await listMembers(workspaceId)).find((member) => member.user_id === userId)?.role;

beforeEach(async () => {
  await resetStandIn();
});

describe('the members calls', () => {
  it('read the roster and only the pending invitations', async () => {
    await signInToStandIn('olivia.owner', HARBOR);
    expect((await listMembers(HARBOR)).map((member) => member.user_id)).toContain(SAM);
    await inviteMember(HARBOR, 'bob@example.com', 'staff');
    const [sample] = await listPendingInvitations(HARBOR);
    await standInControl(`invitations/${sample.id}/accept`, 'POST');
    expect((await listPendingInvitations(HARBOR)).map((invitation) => invitation.email)).toEqual(['bob@example.com']);
    expect((await failureOf(revokeInvitation(HARBOR, sample.id))).statusCode).toBe(409);
    expect((await failureOf(inviteMember(HARBOR, 'BOB@example.com', 'admin'))).statusCode).toBe(409);
  });

  it('change a role in the workspace of the tenant header only', async () => {
    await signInToStandIn('olivia.owner', HARBOR);
    await changeMemberRole(MAX, 'accountant');
    await signInToStandIn('max.multi', NORTHWIND);
    expect(await roleOf(NORTHWIND, MAX)).toBe('owner');
    expect(await roleOf(HARBOR, MAX)).toBe('accountant');
  });

  it('answer a removal of the sole owner with the last-owner refusal', async () => {
    await signInToStandIn('max.multi', HARBOR);
    const failure = await failureOf(removeMember(OLIVIA));
    expect(isLastOwnerError(failure)).toBe(true);
    await signInToStandIn('olivia.owner', HARBOR);
    expect(isLastOwnerError(await failureOf(changeMemberRole(OLIVIA, 'admin')))).toBe(true);
  });

  it('refuse every change by staff with 403', async () => {
    await signInToStandIn('sam.staff', HARBOR);
    const [pending] = await listPendingInvitations(HARBOR);
    const changes = [
      () => inviteMember(HARBOR, 'eve@example.com', 'staff'),
      () => revokeInvitation(HARBOR, pending.id),
      () => changeMemberRole(MAX, 'staff'),
      () => removeMember(MAX),
    ];
    for (const change of changes) expect((await failureOf(change())).statusCode).toBe(403);
  });
});
