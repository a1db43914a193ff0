import { CognitoUser, CognitoUserAttribute, CognitoUserPool } from 'amazon-cognito-identity-js';
import { memoryStorage } from '../../core/auth/memoryStorage';
import { idTokenOf, STAND_IN_POOL } from './idTokenOf';
import { standInRest } from './standInRest';
import { lastCode, SAMPLE_PASSWORD, STAND_IN } from './standIn';

/** Signs up and confirms an account of its own on the stand-in's user pool, with the sample password. */
export async function newAccount(prefix: string): Promise<string> {
  const username = `${prefix}.${Date.now().toString(36)}${Math.random().toString(36).slice(2, 6)}`;
  const Storage = memoryStorage();
  const pool = new CognitoUserPool({ ...STAND_IN_POOL, Storage });
  await new Promise<void>((resolve, reject) =>
    pool.signUp(username, SAMPLE_PASSWORD, [new CognitoUserAttribute({ Name: 'email', Value: `${username}@shop.example` })], [], (error) =>
      error ? reject(error) : resolve(),
    ),
  );
  const code = await lastCode(username);
  await new Promise<void>((resolve, reject) =>
    new CognitoUser({ Username: username, Pool: pool, Storage }).confirmRegistration(code, false, (error) => (error ? reject(error) : resolve())),
  );
  return username;
}

/**
 * A new account that owns a new workspace, so a flow can fill it without changing what other flows count;
 * the REST calls of that account in that workspace, in the suite's shape (`api`) and in the older screens'
 * (`classicApi`), on the same data.
 */
export async function newWorkspaceOwner(prefix: string) {
  const username = await newAccount(prefix);
  const slug = username.replace(/[^a-z0-9]+/g, '-');
  const response = await fetch(`${STAND_IN}/api/v1/workspaces`, {
    method: 'POST',
    headers: { Authorization: `Bearer ${await idTokenOf(username)}`, 'Content-Type': 'application/json' },
    body: JSON.stringify({ name: `Shop ${username}`, slug }),
  });
  if (response.status !== 201) throw new Error(`POST /api/v1/workspaces: ${response.status} ${await response.text()}`);
  const { id: workspaceId } = (await response.json()) as { id: string };
  return {
    username,
    workspaceId,
    api: await standInRest(username, slug),
    classicApi: await standInRest(username, slug, { classic: true }),
  };
}
